#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::progress {

// The progress within the current rank under every rank name. The state
// tracker walks this record's members like Rank's: every member but
// "event" and "timestamp" is a rank name with an integer.
struct Progress {
    std::int64_t Combat{};
    std::int64_t CQC{};
    std::int64_t Empire{};
    Text event;
    std::optional<std::int64_t> Exobiologist;
    std::int64_t Explore{};
    std::int64_t Federation{};
    std::optional<std::int64_t> Soldier;
    Timestamp timestamp;
    std::int64_t Trade{};
};
VELK_RECORD(Progress, strict,
    VELK_REQUIRED(Combat),
    VELK_REQUIRED(CQC),
    VELK_REQUIRED(Empire),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Exobiologist),
    VELK_REQUIRED(Explore),
    VELK_REQUIRED(Federation),
    VELK_OPTIONAL(Soldier),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Trade))
VELK_EVENT_RECORD(Progress)

}  // namespace velk_core::schema2::progress
