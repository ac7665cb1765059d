#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::vehicle_switch {

// The commander switched between the ship and a fighter.
struct VehicleSwitch {
    Text event;
    Timestamp timestamp;
    Text To;
};
VELK_RECORD(VehicleSwitch, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(To))
VELK_EVENT_RECORD(VehicleSwitch)

}  // namespace velk_core::schema2::vehicle_switch
