#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::docking_timeout {

// A granted docking ran out of time; the station may go unnamed.
struct DockingTimeout {
    Text event;
    std::optional<std::int64_t> MarketID;
    std::optional<Text> StationName;
    std::optional<Text> StationName_Localised;
    std::optional<Text> StationType;
    Timestamp timestamp;
};
VELK_RECORD(DockingTimeout, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(MarketID),
    VELK_OPTIONAL(StationName),
    VELK_OPTIONAL(StationName_Localised),
    VELK_OPTIONAL(StationType),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DockingTimeout)

}  // namespace velk_core::schema2::docking_timeout
