/*
 * Expands VELK_DEFINE_EVENT_RECORD for Missions after including event_ops_impl.hpp.
 */
#include "schema2/events/missions.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::missions {
VELK_DEFINE_EVENT_RECORD(Missions)
}
