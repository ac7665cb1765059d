/*
 * Expands the event-record definitions for CarrierNameChange through the implementation header.
 */
#include "schema2/events/carrier_name_change.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_name_change {
VELK_DEFINE_EVENT_RECORD(CarrierNameChange)
}
