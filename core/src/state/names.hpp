#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "util/pattern.hpp"

namespace velk_core::state {

// The patterns that define the journal's name forms. The functions below
// match them by hand (a fixed prefix and suffix, a few characters), which
// answers exactly as the patterns do without a regular-expression engine on
// the tracker's path; the tests hold each function to its pattern.

// A localisation token "$Gold_name;" and its inner name.
inline constinit LazyPattern RE_CANONICALISE{R"(^\$(.+)_name;$)"};
// A micro-resource category token "$MICRORESOURCE_CATEGORY_Data;".
inline constinit LazyPattern RE_CATEGORY{R"(^\$MICRORESOURCE_CATEGORY_(.+);$)"};
// A fleet carrier's station name "FC ABC123": the two halves of its call
// sign. The letter O is never used in call signs.
inline constinit LazyPattern RE_FC_JUMPNAME{R"(^FC ([A-NP-Z0-9]{3})([A-NP-Z0-9]{3})$)"};
// The ship names the game reports while the commander is on foot.
inline constinit LazyPattern RE_ONFOOT{
    R"(^(FlightSuit|UtilitySuit_Class.|TacticalSuit_Class.|ExplorationSuit_Class.)$)"};

// The inner name of a localisation token ("Gold" of "$Gold_name;"): the
// group of RE_CANONICALISE, or nothing when the text is no such token.
std::optional<std::string_view> name_token_inner(std::string_view text);

// The inner name of a category token ("Data" of
// "$MICRORESOURCE_CATEGORY_Data;"), as RE_CATEGORY's group.
std::optional<std::string_view> category_token_inner(std::string_view text);

// The call sign "ABC-123" that a fleet carrier's station name "FC ABC123"
// spells (RE_FC_JUMPNAME's two groups), or nothing.
std::optional<std::string> carrier_callsign(std::string_view station_name);

// Whether the game reports this ship while the commander is on foot
// (RE_ONFOOT).
bool is_on_foot_ship(std::string_view ship);

// The key under which cargo and materials are counted: the inner name of a
// "$..._name;" token, or the whole text, lower-cased.
std::string canonicalise(std::string_view name);

// The same for a micro-resource category token.
std::string category(std::string_view name);

}  // namespace velk_core::state
