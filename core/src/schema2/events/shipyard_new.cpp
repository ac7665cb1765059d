/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardNew in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_new.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_new {
VELK_DEFINE_EVENT_RECORD(ShipyardNew)
}
