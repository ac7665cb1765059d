/*
 * Expands VELK_DEFINE_EVENT_RECORD for SellSuit in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/sell_suit.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::sell_suit {
VELK_DEFINE_EVENT_RECORD(SellSuit)
}
