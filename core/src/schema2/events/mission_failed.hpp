/*
 * Declares the MissionFailed record and registers it strictly. MissionID, Name and timestamp are
 * required, while Fine and LocalisedName may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::mission_failed {

// A mission failed.
struct MissionFailed {
    Text event;
    std::optional<std::int64_t> Fine;
    std::optional<Text> LocalisedName;
    // MissionID has the same type as in MissionAccepted.
    std::int64_t MissionID;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(MissionFailed, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Fine),
    VELK_OPTIONAL(LocalisedName),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MissionFailed)

}  // namespace velk_core::schema2::mission_failed
