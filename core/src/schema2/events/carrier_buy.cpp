/*
 * Expands the shared event-record definitions for CarrierBuy through the implementation header.
 */
#include "schema2/events/carrier_buy.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_buy {
VELK_DEFINE_EVENT_RECORD(CarrierBuy)
}
