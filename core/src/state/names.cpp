#include "state/names.hpp"

#include <unicode/utf8.h>

#include <array>
#include <cstdint>

#include "util/text_case.hpp"

namespace velk_core::state {
namespace {

// What `^prefix(.+)suffix$` captures when `.` is any character but a line
// feed: everything between the prefix and the suffix, at least one byte, no
// line feed. The greedy group ends where the text's last suffix begins.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    if (text.size() <= prefix.size() + suffix.size()) return std::nullopt;
    if (!text.starts_with(prefix) || !text.ends_with(suffix)) return std::nullopt;
    const std::string_view inner = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    if (inner.find('\n') != std::string_view::npos) return std::nullopt;
    return inner;
}

std::string inner_name_lowered(std::optional<std::string_view> inner, std::string_view name) {
    if (name.empty()) return {};
    return to_lower(inner ? *inner : name);
}

// [A-NP-Z0-9]: a digit or a capital letter other than O.
bool is_callsign_character(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z' && c != 'O'); }

// Whether the text is exactly one character other than a line feed, as `.`
// sees it: ill-formed bytes count as the replacement characters that the
// regular-expression engine reads in their place.
bool is_one_character(std::string_view text) {
    if (text.empty()) return false;
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    UChar32 character = 0;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), offset, length, character);
    return offset == length && character != '\n';
}

}  // namespace

std::optional<std::string_view> name_token_inner(std::string_view text) { return between(text, "$", "_name;"); }

std::optional<std::string_view> category_token_inner(std::string_view text) {
    return between(text, "$MICRORESOURCE_CATEGORY_", ";");
}

std::optional<std::string> carrier_callsign(std::string_view station_name) {
    if (station_name.size() != 9 || !station_name.starts_with("FC ")) return std::nullopt;
    const std::string_view code = station_name.substr(3);
    for (char c : code)
        if (!is_callsign_character(c)) return std::nullopt;
    std::string callsign(code.substr(0, 3));
    callsign += '-';
    callsign += code.substr(3);
    return callsign;
}

bool is_on_foot_ship(std::string_view ship) {
    if (ship == "FlightSuit") return true;
    static constexpr std::array<std::string_view, 3> suit_classes = {
        "UtilitySuit_Class", "TacticalSuit_Class", "ExplorationSuit_Class"};
    for (std::string_view suit_class : suit_classes)
        if (ship.starts_with(suit_class)) return is_one_character(ship.substr(suit_class.size()));
    return false;
}

std::string canonicalise(std::string_view name) { return inner_name_lowered(name_token_inner(name), name); }

std::string category(std::string_view name) { return inner_name_lowered(category_token_inner(name), name); }

}  // namespace velk_core::state
