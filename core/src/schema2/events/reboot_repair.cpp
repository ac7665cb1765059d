/*
 * Expands the event_ops_impl.hpp definitions for the RebootRepair record in this unit.
 */
#include "schema2/events/reboot_repair.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::reboot_repair {
VELK_DEFINE_EVENT_RECORD(RebootRepair)
}
