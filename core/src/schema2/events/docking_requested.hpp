#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::docking_requested {

// Landing pads of the station, counted by size.
struct LandingPads {
    std::int64_t Large;
    std::int64_t Medium;
    std::int64_t Small;
};
VELK_RECORD(LandingPads, strict,
    VELK_REQUIRED(Large),
    VELK_REQUIRED(Medium),
    VELK_REQUIRED(Small))

// The commander asked a station for docking.
struct DockingRequested {
    Text event;
    std::optional<docking_requested::LandingPads> LandingPads;  // qualified: the member shares the type's name
    std::int64_t MarketID;
    Text StationName;
    std::optional<Text> StationName_Localised;
    Text StationType;
    Timestamp timestamp;
};
VELK_RECORD(DockingRequested, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(LandingPads),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(StationName),
    VELK_OPTIONAL(StationName_Localised),
    VELK_REQUIRED(StationType),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DockingRequested)

}  // namespace velk_core::schema2::docking_requested
