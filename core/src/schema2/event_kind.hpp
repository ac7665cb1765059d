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
#define VELK_EVENT_KIND(Name, module) Name,
#include "schema2/event_kinds.inc"
#undef VELK_EVENT_KIND
};

inline constexpr std::array<std::string_view, 270> kEventKindNames = {
#define VELK_EVENT_KIND(Name, module) #Name,
#include "schema2/event_kinds.inc"
#undef VELK_EVENT_KIND
};

inline constexpr std::size_t kEventKindCount = kEventKindNames.size();

constexpr std::string_view event_kind_name(EventKind kind) {
    return kEventKindNames[static_cast<std::size_t>(kind)];
}

namespace kind_lookup {

// Up to eight bytes of `text` from `at`, the first in the lowest byte.
constexpr std::uint64_t word_at(std::string_view text, std::size_t at) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8 && at + i < text.size(); ++i)
        word |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
    return word;
}

// The length and the first and last eight bytes tell the names apart well
// enough for the table below.
constexpr std::uint32_t hash(std::string_view name) {
    const std::size_t tail = name.size() > 8 ? name.size() - 8 : 0;
    const std::uint64_t mixed = (word_at(name, 0) * 0x9E3779B97F4A7C15u) ^ (word_at(name, tail) * 0xC2B2AE3D27D4EB4Fu);
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 29)) + name.size());
}

inline constexpr std::size_t kTableSize = 1024;

// Open addressing over the names, built at compile time: kind + 1, or 0.
inline constexpr std::array<std::uint16_t, kTableSize> kTable = [] {
    std::array<std::uint16_t, kTableSize> slots{};
    for (std::size_t i = 0; i < kEventKindCount; ++i) {
        std::size_t slot = hash(kEventKindNames[i]) & (kTableSize - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (kTableSize - 1);
        slots[slot] = static_cast<std::uint16_t>(i + 1);
    }
    return slots;
}();

}  // namespace kind_lookup

// Exact, case-sensitive lookup of an event name.
constexpr std::optional<EventKind> find_event_kind(std::string_view name) {
    for (std::size_t slot = kind_lookup::hash(name) & (kind_lookup::kTableSize - 1);;
         slot = (slot + 1) & (kind_lookup::kTableSize - 1)) {
        const std::uint16_t entry = kind_lookup::kTable[slot];
        if (entry == 0) return std::nullopt;
        if (kEventKindNames[entry - 1u] == name) return static_cast<EventKind>(entry - 1u);
    }
}

// "`ApproachBody`, `ApproachSettlement`, ..., `WingJoin`": the list in the
// unknown-variant error. A constant of the build, ended by a null character
// so that it appends to a std::string as it is.
const char* event_kind_list_text();

}  // namespace velk_core::schema2
