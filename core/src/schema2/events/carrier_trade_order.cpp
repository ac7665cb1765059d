/*
 * Expands the event-record definitions for CarrierTradeOrder through the implementation header.
 */
#include "schema2/events/carrier_trade_order.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_trade_order {
VELK_DEFINE_EVENT_RECORD(CarrierTradeOrder)
}
