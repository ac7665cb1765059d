/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayCollect record in this unit.
 */
#include "schema2/events/powerplay_collect.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_collect {
VELK_DEFINE_EVENT_RECORD(PowerplayCollect)
}
