#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_hire {

// A crew member hired; the cost comes off the credits.
struct CrewHire {
    std::int64_t CombatRank;
    std::int64_t Cost;
    std::int64_t CrewID;
    Text event;
    Text Faction;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(CrewHire, strict,
    VELK_REQUIRED(CombatRank),
    VELK_REQUIRED(Cost),
    VELK_REQUIRED(CrewID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Faction),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewHire)

}  // namespace velk_core::schema2::crew_hire
