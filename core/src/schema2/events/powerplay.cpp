/*
 * Expands the event_ops_impl.hpp definitions for the Powerplay record in this unit.
 */
#include "schema2/events/powerplay.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay {
VELK_DEFINE_EVENT_RECORD(Powerplay)
}
