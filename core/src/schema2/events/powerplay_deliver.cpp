/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayDeliver record in this unit.
 */
#include "schema2/events/powerplay_deliver.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_deliver {
VELK_DEFINE_EVENT_RECORD(PowerplayDeliver)
}
