#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace velk_core::state {

// The commander's power-play standing; nothing is known until a
// `Powerplay` event.
struct PowerplayInfo {
    std::optional<std::int64_t> Merits;
    std::optional<std::int64_t> Votes;
    std::optional<std::int64_t> TimePledged;
    std::optional<std::string> Power;
    // The low 32 bits of the event's rank.
    std::optional<std::uint32_t> Rank;

    bool operator==(const PowerplayInfo&) const = default;
};

}  // namespace velk_core::state
