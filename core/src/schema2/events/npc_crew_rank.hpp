/*
 * Declares the NpcCrewRank record and registers it strictly, with every field required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::npc_crew_rank {

// The combat rank of a hired crew member.
struct NpcCrewRank {
    Text event;
    std::int64_t NpcCrewId;
    Text NpcCrewName;
    // RankCombat is stored as a required int64, not as a rank name.
    std::int64_t RankCombat;
    Timestamp timestamp;
};
VELK_RECORD(NpcCrewRank, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(NpcCrewId),
    VELK_REQUIRED(NpcCrewName),
    VELK_REQUIRED(RankCombat),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(NpcCrewRank)

}  // namespace velk_core::schema2::npc_crew_rank
