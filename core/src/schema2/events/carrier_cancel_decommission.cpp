/*
 * Expands the event-record definitions for CarrierCancelDecommission through the implementation
 * header.
 */
#include "schema2/events/carrier_cancel_decommission.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_cancel_decommission {
VELK_DEFINE_EVENT_RECORD(CarrierCancelDecommission)
}
