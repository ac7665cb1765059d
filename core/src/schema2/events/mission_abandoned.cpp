/*
 * Expands VELK_DEFINE_EVENT_RECORD for MissionAbandoned after including event_ops_impl.hpp.
 */
#include "schema2/events/mission_abandoned.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mission_abandoned {
VELK_DEFINE_EVENT_RECORD(MissionAbandoned)
}
