/*
 * Expands the shared event-record definitions for CarrierJump through the implementation header.
 */
#include "schema2/events/carrier_jump.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_jump {
VELK_DEFINE_EVENT_RECORD(CarrierJump)
}
