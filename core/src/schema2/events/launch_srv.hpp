/*
 * Declares the LaunchSRV journal entry as a strict event record. The fields it shares with
 * LaunchFighter are required, while the vehicle type and its display form may each be missing.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::launch_srv {

// A surface vehicle was launched from the ship.
struct LaunchSRV {
    Text event;
    std::int64_t ID;
    Text Loadout;
    bool PlayerControlled;
    // Empty when the entry names no type.
    std::optional<Text> SRVType;
    std::optional<Text> SRVType_Localised;
    Timestamp timestamp;
};
VELK_RECORD(LaunchSRV, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ID),
    VELK_REQUIRED(Loadout),
    VELK_REQUIRED(PlayerControlled),
    VELK_OPTIONAL(SRVType),
    VELK_OPTIONAL(SRVType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(LaunchSRV)

}  // namespace velk_core::schema2::launch_srv
