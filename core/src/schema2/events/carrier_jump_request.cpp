/*
 * Expands the event-record definitions for CarrierJumpRequest through the implementation header.
 */
#include "schema2/events/carrier_jump_request.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_jump_request {
VELK_DEFINE_EVENT_RECORD(CarrierJumpRequest)
}
