/*
 * Expands VELK_DEFINE_EVENT_RECORD for NpcCrewRank after including event_ops_impl.hpp.
 */
#include "schema2/events/npc_crew_rank.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::npc_crew_rank {
VELK_DEFINE_EVENT_RECORD(NpcCrewRank)
}
