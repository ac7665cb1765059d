/*
 * Expands the event_ops_impl.hpp definitions for the PVPKill record in this unit.
 */
#include "schema2/events/pvp_kill.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::pvp_kill {
VELK_DEFINE_EVENT_RECORD(PVPKill)
}
