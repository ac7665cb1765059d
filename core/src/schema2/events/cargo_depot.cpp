/*
 * Expands the shared event-record definitions for CargoDepot through the implementation header.
 */
#include "schema2/events/cargo_depot.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cargo_depot {
VELK_DEFINE_EVENT_RECORD(CargoDepot)
}
