#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velk_core::schema2 {

// The journal event kinds, in declared order.
enum class EventKind : std::uint16_t {
#define VELK_EVENT_KIND(Name, module, state) Name,
#include "schema2/event_kinds.inc"
#undef VELK_EVENT_KIND
};

inline constexpr std::array<std::string_view, 270> event_kind_names = {
#define VELK_EVENT_KIND(Name, module, state) #Name,
#include "schema2/event_kinds.inc"
#undef VELK_EVENT_KIND
};

inline constexpr std::size_t event_kind_count = event_kind_names.size();

constexpr std::string_view event_kind_name(EventKind kind) {
    return event_kind_names[static_cast<std::size_t>(kind)];
}

// Exact, case-sensitive lookup of an event name.
constexpr std::optional<EventKind> find_event_kind(std::string_view name) {
    for (std::size_t i = 0; i < event_kind_names.size(); ++i) {
        const auto& candidate = event_kind_names[i];
        if (candidate.size() == name.size() && candidate == name) return static_cast<EventKind>(i);
    }
    return std::nullopt;
}

// "`ApproachBody`, `ApproachSettlement`, ..., `WingJoin`": the list in the
// unknown-variant error.
const std::string& expected_event_kinds();

}  // namespace velk_core::schema2
