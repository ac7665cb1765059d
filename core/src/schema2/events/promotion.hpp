#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::promotion {

// The new rank under each rank name in which the commander was just
// promoted; absent names say nothing. The state tracker walks its members
// like Rank's, skipping absent ones. No CQC promotion exists.
struct Promotion {
    std::optional<std::int64_t> Combat;
    std::optional<std::int64_t> Empire;
    Text event;
    std::optional<std::int64_t> Exobiologist;
    std::optional<std::int64_t> Explore;
    std::optional<std::int64_t> Federation;
    std::optional<std::int64_t> Soldier;
    Timestamp timestamp;
    std::optional<std::int64_t> Trade;
};
VELK_RECORD(Promotion, strict,
    VELK_OPTIONAL(Combat),
    VELK_OPTIONAL(Empire),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Exobiologist),
    VELK_OPTIONAL(Explore),
    VELK_OPTIONAL(Federation),
    VELK_OPTIONAL(Soldier),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Trade))
VELK_EVENT_RECORD(Promotion)

}  // namespace velk_core::schema2::promotion
