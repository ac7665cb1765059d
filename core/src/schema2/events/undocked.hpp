/*
 * Declares the Undocked event record, binding the station's market, name and type and the optional
 * flags to their JSON keys.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::undocked {

// The ship left the station it was docked at.
struct Undocked {
    Text event;
    std::int64_t MarketID;
    // Multicrew and Taxi may be absent; an empty optional is not the same as false.
    std::optional<bool> Multicrew;
    Text StationName;
    std::optional<Text> StationName_Localised;
    Text StationType;
    std::optional<bool> Taxi;
    Timestamp timestamp;
};
VELK_RECORD(Undocked, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(Multicrew),
    VELK_REQUIRED(StationName),
    VELK_OPTIONAL(StationName_Localised),
    VELK_REQUIRED(StationType),
    VELK_OPTIONAL(Taxi),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Undocked)

}  // namespace velk_core::schema2::undocked
