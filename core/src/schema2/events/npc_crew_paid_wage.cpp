/*
 * Expands VELK_DEFINE_EVENT_RECORD for NpcCrewPaidWage after including event_ops_impl.hpp.
 */
#include "schema2/events/npc_crew_paid_wage.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::npc_crew_paid_wage {
VELK_DEFINE_EVENT_RECORD(NpcCrewPaidWage)
}
