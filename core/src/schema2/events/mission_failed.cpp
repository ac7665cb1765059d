/*
 * Expands VELK_DEFINE_EVENT_RECORD for MissionFailed after including event_ops_impl.hpp.
 */
#include "schema2/events/mission_failed.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mission_failed {
VELK_DEFINE_EVENT_RECORD(MissionFailed)
}
