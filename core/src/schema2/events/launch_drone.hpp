/*
 * Declares the LaunchDrone journal entry, a drone type and a timestamp, as a strict event record.
 */
#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::launch_drone {

// One limpet drone launched.
struct LaunchDrone {
    Text event;
    Timestamp timestamp;
    // Kept after timestamp, in the same order as the record list below.
    Text Type;
};
VELK_RECORD(LaunchDrone, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(LaunchDrone)

}  // namespace velk_core::schema2::launch_drone
