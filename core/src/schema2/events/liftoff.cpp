/*
 * Defines the Liftoff event operations through the shared implementation macro.
 */
#include "schema2/events/liftoff.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::liftoff {
VELK_DEFINE_EVENT_RECORD(Liftoff)
}
