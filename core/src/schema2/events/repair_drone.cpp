/*
 * Expands the event_ops_impl.hpp definitions for the RepairDrone record in this unit.
 */
#include "schema2/events/repair_drone.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::repair_drone {
VELK_DEFINE_EVENT_RECORD(RepairDrone)
}
