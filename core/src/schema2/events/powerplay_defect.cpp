/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayDefect record in this unit.
 */
#include "schema2/events/powerplay_defect.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_defect {
VELK_DEFINE_EVENT_RECORD(PowerplayDefect)
}
