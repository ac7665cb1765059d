/*
 * Defines the JoinedSquadron event operations through the shared implementation macro.
 */
#include "schema2/events/joined_squadron.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::joined_squadron {
VELK_DEFINE_EVENT_RECORD(JoinedSquadron)
}
