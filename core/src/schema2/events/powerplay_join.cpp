/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayJoin record in this unit.
 */
#include "schema2/events/powerplay_join.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_join {
VELK_DEFINE_EVENT_RECORD(PowerplayJoin)
}
