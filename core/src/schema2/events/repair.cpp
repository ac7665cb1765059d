/*
 * Expands the event_ops_impl.hpp definitions for the Repair record in this unit.
 */
#include "schema2/events/repair.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::repair {
VELK_DEFINE_EVENT_RECORD(Repair)
}
