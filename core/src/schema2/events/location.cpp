/*
 * Defines the Location event operations through the shared implementation macro.
 */
#include "schema2/events/location.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::location {
VELK_DEFINE_EVENT_RECORD(Location)
}
