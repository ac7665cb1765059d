/*
 * Expands the event-record definitions for CarrierJumpCancelled through the implementation header.
 */
#include "schema2/events/carrier_jump_cancelled.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_jump_cancelled {
VELK_DEFINE_EVENT_RECORD(CarrierJumpCancelled)
}
