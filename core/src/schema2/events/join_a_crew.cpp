/*
 * Defines the JoinACrew event operations through the shared implementation macro.
 */
#include "schema2/events/join_a_crew.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::join_a_crew {
VELK_DEFINE_EVENT_RECORD(JoinACrew)
}
