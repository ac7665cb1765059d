/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardBuy in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_buy.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_buy {
VELK_DEFINE_EVENT_RECORD(ShipyardBuy)
}
