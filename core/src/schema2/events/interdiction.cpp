/*
 * Defines the Interdiction event operations through the shared implementation macro.
 */
#include "schema2/events/interdiction.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::interdiction {
VELK_DEFINE_EVENT_RECORD(Interdiction)
}
