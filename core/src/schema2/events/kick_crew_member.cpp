/*
 * Defines the KickCrewMember event operations through the shared implementation macro.
 */
#include "schema2/events/kick_crew_member.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::kick_crew_member {
VELK_DEFINE_EVENT_RECORD(KickCrewMember)
}
