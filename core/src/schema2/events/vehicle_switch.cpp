/*
 * Emits the VehicleSwitch event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/vehicle_switch.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::vehicle_switch {
VELK_DEFINE_EVENT_RECORD(VehicleSwitch)
}
