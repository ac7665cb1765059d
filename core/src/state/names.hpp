#pragma once
#include <string>
#include <string_view>

#include "util/pattern.hpp"

namespace velk_core::state {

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

// The key under which cargo and materials are counted: the inner name of a
// "$..._name;" token, or the whole text, lower-cased.
std::string canonicalise(std::string_view name);

// The same for a micro-resource category token.
std::string category(std::string_view name);

}  // namespace velk_core::state
