/*
 * Builds, at compile time, the list of every event kind name, each in backquotes and joined by ",
 * ", and hands it out as one null-terminated constant. The array is sized exactly before it is
 * filled.
 */
#include "schema2/event_kind.hpp"

namespace velk_core::schema2 {
namespace {

constexpr std::string_view kSeparator = ", ";

// Each name in backquotes, the names apart by the separator.
constexpr std::size_t list_text_size() {
    std::size_t size = 0;
    for (std::string_view name : kEventKindNames) size += name.size() + 2;
    // Each name adds two backquotes, and there is one separator fewer than names: "A" and "BC"
    // give 3 + 4 + 2 = 9 characters.
    return size + (kEventKindCount - 1) * kSeparator.size();
}

constexpr auto kListText = [] {
    std::array<char, list_text_size() + 1> text{};  // + the null character
    std::size_t at = 0;
    const auto append = [&](std::string_view part) {
        for (char c : part) text[at++] = c;
    };
    for (std::string_view name : kEventKindNames) {
        if (at != 0) append(kSeparator);
        append("`");
        append(name);
        append("`");
    }
    return text;
}();

}  // namespace

const char* event_kind_list_text() { return kListText.data(); }

}  // namespace velk_core::schema2
