/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardSell in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_sell.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_sell {
VELK_DEFINE_EVENT_RECORD(ShipyardSell)
}
