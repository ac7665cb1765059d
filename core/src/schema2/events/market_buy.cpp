/*
 * Defines the MarketBuy event operations through the shared implementation macro.
 */
#include "schema2/events/market_buy.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::market_buy {
VELK_DEFINE_EVENT_RECORD(MarketBuy)
}
