/*
 * Emits the Undocked event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/undocked.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::undocked {
VELK_DEFINE_EVENT_RECORD(Undocked)
}
