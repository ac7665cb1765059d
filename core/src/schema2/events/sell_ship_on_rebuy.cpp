/*
 * Expands VELK_DEFINE_EVENT_RECORD for SellShipOnRebuy in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/sell_ship_on_rebuy.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::sell_ship_on_rebuy {
VELK_DEFINE_EVENT_RECORD(SellShipOnRebuy)
}
