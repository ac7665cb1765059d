/*
 * Expands VELK_DEFINE_EVENT_RECORD for MissionRedirected after including event_ops_impl.hpp.
 */
#include "schema2/events/mission_redirected.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mission_redirected {
VELK_DEFINE_EVENT_RECORD(MissionRedirected)
}
