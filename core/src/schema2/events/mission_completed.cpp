/*
 * Expands VELK_DEFINE_EVENT_RECORD for MissionCompleted after including event_ops_impl.hpp.
 */
#include "schema2/events/mission_completed.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mission_completed {
VELK_DEFINE_EVENT_RECORD(MissionCompleted)
}
