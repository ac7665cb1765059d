/*
 * Defines the InvitedToSquadron event operations through the shared implementation macro.
 */
#include "schema2/events/invited_to_squadron.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::invited_to_squadron {
VELK_DEFINE_EVENT_RECORD(InvitedToSquadron)
}
