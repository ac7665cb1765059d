/*
 * Expands the event_ops_impl.hpp definitions for the Progress record in this unit.
 */
#include "schema2/events/progress.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::progress {
VELK_DEFINE_EVENT_RECORD(Progress)
}
