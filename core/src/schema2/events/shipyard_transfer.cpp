/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardTransfer in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_transfer.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_transfer {
VELK_DEFINE_EVENT_RECORD(ShipyardTransfer)
}
