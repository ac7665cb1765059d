/*
 * Defines the MaterialTrade event operations through the shared implementation macro.
 */
#include "schema2/events/material_trade.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::material_trade {
VELK_DEFINE_EVENT_RECORD(MaterialTrade)
}
