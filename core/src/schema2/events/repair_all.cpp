/*
 * Expands the event_ops_impl.hpp definitions for the RepairAll record in this unit.
 */
#include "schema2/events/repair_all.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::repair_all {
VELK_DEFINE_EVENT_RECORD(RepairAll)
}
