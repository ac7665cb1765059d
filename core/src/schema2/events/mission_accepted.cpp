/*
 * Expands VELK_DEFINE_EVENT_RECORD for MissionAccepted after including event_ops_impl.hpp.
 */
#include "schema2/events/mission_accepted.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mission_accepted {
VELK_DEFINE_EVENT_RECORD(MissionAccepted)
}
