/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipRedeemed in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/ship_redeemed.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::ship_redeemed {
VELK_DEFINE_EVENT_RECORD(ShipRedeemed)
}
