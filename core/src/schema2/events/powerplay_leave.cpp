/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayLeave record in this unit.
 */
#include "schema2/events/powerplay_leave.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_leave {
VELK_DEFINE_EVENT_RECORD(PowerplayLeave)
}
