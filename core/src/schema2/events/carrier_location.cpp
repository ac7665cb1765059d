/*
 * Expands the event-record definitions for CarrierLocation through the implementation header.
 */
#include "schema2/events/carrier_location.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_location {
VELK_DEFINE_EVENT_RECORD(CarrierLocation)
}
