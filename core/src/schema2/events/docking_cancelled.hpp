/*
 * Maps a DockingCancelled journal entry onto a strict record that identifies the station by
 * numeric MarketID, StationName and StationType.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::docking_cancelled {

// The commander cancelled a docking request.
struct DockingCancelled {
    Text event;
    std::int64_t MarketID;
    Text StationName;
    // This is the only optional key; the raw StationName beside it is required.
    std::optional<Text> StationName_Localised;
    Text StationType;
    Timestamp timestamp;
};
// Entries follow the member order, and event goes through VELK_EVENT_NAME.
VELK_RECORD(DockingCancelled, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(StationName),
    VELK_OPTIONAL(StationName_Localised),
    VELK_REQUIRED(StationType),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DockingCancelled)

}  // namespace velk_core::schema2::docking_cancelled
