/*
 * Defines the MarketSell event operations through the shared implementation macro.
 */
#include "schema2/events/market_sell.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::market_sell {
VELK_DEFINE_EVENT_RECORD(MarketSell)
}
