/*
 * Defines the Market event operations through the shared implementation macro.
 */
#include "schema2/events/market.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::market {
VELK_DEFINE_EVENT_RECORD(Market)
}
