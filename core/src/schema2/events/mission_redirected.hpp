/*
 * Declares the MissionRedirected record, pairing one mission's old and new destination station and
 * system, and registers it in strict mode.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::mission_redirected {

// A mission sent to a new destination.
struct MissionRedirected {
    Text event;
    std::optional<Text> LocalisedName;
    // LocalisedName_Localised and LocalisedName are both optional, so either may be missing
    // independently.
    std::optional<Text> LocalisedName_Localised;
    std::int64_t MissionID;
    Text Name;
    // All four destination texts are required, unlike the optional NewDestination fields of
    // MissionAccepted and MissionCompleted.
    Text NewDestinationStation;
    Text NewDestinationSystem;
    Text OldDestinationStation;
    Text OldDestinationSystem;
    Timestamp timestamp;
};
VELK_RECORD(MissionRedirected, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(LocalisedName),
    VELK_OPTIONAL(LocalisedName_Localised),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(NewDestinationStation),
    VELK_REQUIRED(NewDestinationSystem),
    VELK_REQUIRED(OldDestinationStation),
    VELK_REQUIRED(OldDestinationSystem),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MissionRedirected)

}  // namespace velk_core::schema2::mission_redirected
