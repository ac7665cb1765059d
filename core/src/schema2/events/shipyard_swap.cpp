/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardSwap in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_swap.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_swap {
VELK_DEFINE_EVENT_RECORD(ShipyardSwap)
}
