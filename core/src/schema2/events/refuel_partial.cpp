/*
 * Expands the event_ops_impl.hpp definitions for the RefuelPartial record in this unit.
 */
#include "schema2/events/refuel_partial.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::refuel_partial {
VELK_DEFINE_EVENT_RECORD(RefuelPartial)
}
