/*
 * Includes the FactionKillBond header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/faction_kill_bond.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::faction_kill_bond {
VELK_DEFINE_EVENT_RECORD(FactionKillBond)
}
