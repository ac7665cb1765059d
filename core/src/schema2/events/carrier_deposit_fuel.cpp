/*
 * Expands the event-record definitions for CarrierDepositFuel through the implementation header.
 */
#include "schema2/events/carrier_deposit_fuel.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_deposit_fuel {
VELK_DEFINE_EVENT_RECORD(CarrierDepositFuel)
}
