/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardRedeem in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_redeem.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_redeem {
VELK_DEFINE_EVENT_RECORD(ShipyardRedeem)
}
