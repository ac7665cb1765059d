/*
 * Declares the Passengers record and its ManifestItem list element, and registers both in strict
 * mode. ManifestItem is registered before the record whose Manifest vector holds it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::passengers {

// One group of passengers aboard, for one mission.
struct ManifestItem {
    std::int64_t Count;
    // MissionID links the group to the mission of the same MissionID in MissionAccepted.
    std::int64_t MissionID;
    Text Type;
    // VIP and Wanted are required plain bools, whereas MissionAccepted holds the matching
    // passenger flags as optional.
    bool VIP;
    bool Wanted;
};
VELK_RECORD(ManifestItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Type),
    VELK_REQUIRED(VIP),
    VELK_REQUIRED(Wanted))

// The passenger manifest.
struct Passengers {
    Text event;
    // Manifest is required, so it must be present even when no passengers are aboard.
    std::vector<ManifestItem> Manifest;
    Timestamp timestamp;
};
VELK_RECORD(Passengers, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Manifest),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Passengers)

}  // namespace velk_core::schema2::passengers
