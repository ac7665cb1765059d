/*
 * Includes the EndCrewSession header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for EndCrewSession.
 */
#include "schema2/events/end_crew_session.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::end_crew_session {
VELK_DEFINE_EVENT_RECORD(EndCrewSession)
}
