/*
 * Declares the LaunchFighter journal entry as a strict event record in which every field is
 * required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::launch_fighter {

// A fighter was launched from the ship.
struct LaunchFighter {
    Text event;
    // A plain integer, not optional as the IDs of some other entries are.
    std::int64_t ID;
    Text Loadout;
    bool PlayerControlled;
    Timestamp timestamp;
};
VELK_RECORD(LaunchFighter, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ID),
    VELK_REQUIRED(Loadout),
    VELK_REQUIRED(PlayerControlled),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(LaunchFighter)

}  // namespace velk_core::schema2::launch_fighter
