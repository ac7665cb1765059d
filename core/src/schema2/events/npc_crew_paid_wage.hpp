/*
 * Declares the NpcCrewPaidWage record and registers it strictly, with every field required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::npc_crew_paid_wage {

// A wage paid to a hired crew member.
struct NpcCrewPaidWage {
    std::int64_t Amount;
    Text event;
    // NpcCrewId is an int64, unlike the text FID of NewCommander.
    std::int64_t NpcCrewId;
    Text NpcCrewName;
    Timestamp timestamp;
};
VELK_RECORD(NpcCrewPaidWage, strict,
    VELK_REQUIRED(Amount),
    VELK_EVENT_NAME,
    VELK_REQUIRED(NpcCrewId),
    VELK_REQUIRED(NpcCrewName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(NpcCrewPaidWage)

}  // namespace velk_core::schema2::npc_crew_paid_wage
