/*
 * Maps a DockSRV journal entry onto a strict record with a required numeric ID and an optional
 * vehicle type.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::dock_srv {

// A surface vehicle docked with its ship.
struct DockSRV {
    Text event;
    std::int64_t ID;
    // SRVType and SRVType_Localised are optional independently, so either one may appear alone.
    std::optional<Text> SRVType;
    std::optional<Text> SRVType_Localised;
    Timestamp timestamp;
};
VELK_RECORD(DockSRV, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ID),
    VELK_OPTIONAL(SRVType),
    VELK_OPTIONAL(SRVType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DockSRV)

}  // namespace velk_core::schema2::dock_srv
