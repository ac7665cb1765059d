/*
 * Expands the event-record definitions for ChangeCrewRole through the implementation header.
 */
#include "schema2/events/change_crew_role.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::change_crew_role {
VELK_DEFINE_EVENT_RECORD(ChangeCrewRole)
}
