/*
 * Expands the event-record definitions for CockpitBreached through the implementation header.
 */
#include "schema2/events/cockpit_breached.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cockpit_breached {
VELK_DEFINE_EVENT_RECORD(CockpitBreached)
}
