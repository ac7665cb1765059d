/*
 * Expands the event_ops_impl.hpp definitions for the RestockVehicle record in this unit.
 */
#include "schema2/events/restock_vehicle.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::restock_vehicle {
VELK_DEFINE_EVENT_RECORD(RestockVehicle)
}
