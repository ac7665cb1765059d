/*
 * Expands the event-record definitions for CarrierDockingPermission through the implementation
 * header.
 */
#include "schema2/events/carrier_docking_permission.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_docking_permission {
VELK_DEFINE_EVENT_RECORD(CarrierDockingPermission)
}
