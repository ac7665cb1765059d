/*
 * Expands the event_ops_impl.hpp definitions for the RefuelAll record in this unit.
 */
#include "schema2/events/refuel_all.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::refuel_all {
VELK_DEFINE_EVENT_RECORD(RefuelAll)
}
