#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::engineer_progress {

// The standing with one engineer (list form).
struct EngineersItem {
    Text Engineer;
    std::int64_t EngineerID;
    Text Progress;
    std::optional<std::int64_t> Rank;
    std::optional<std::int64_t> RankProgress;
};
VELK_RECORD(EngineersItem, strict,
    VELK_REQUIRED(Engineer),
    VELK_REQUIRED(EngineerID),
    VELK_REQUIRED(Progress),
    VELK_OPTIONAL(Rank),
    VELK_OPTIONAL(RankProgress))

// Progress with engineers, either as the list `Engineers` or as one engineer
// at the top level. Reading demands neither form; the state tracker checks
// which combinations make sense.
struct EngineerProgress {
    std::optional<Text> Engineer;
    std::optional<std::int64_t> EngineerID;
    std::vector<EngineersItem> Engineers;
    Text event;
    std::optional<Text> Progress;
    std::optional<std::int64_t> Rank;
    std::optional<std::int64_t> RankProgress;
    Timestamp timestamp;
};
VELK_RECORD(EngineerProgress, strict,
    VELK_OPTIONAL(Engineer),
    VELK_OPTIONAL(EngineerID),
    VELK_OPTIONAL(Engineers),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Progress),
    VELK_OPTIONAL(Rank),
    VELK_OPTIONAL(RankProgress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(EngineerProgress)

}  // namespace velk_core::schema2::engineer_progress
