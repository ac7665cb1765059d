#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::faction_kill_bond {

// A combat bond awarded in a conflict zone.
struct FactionKillBond {
    std::string AwardingFaction;
    std::optional<std::string> AwardingFaction_Localised;
    std::string event;
    std::int64_t Reward;
    Timestamp timestamp;
    std::string VictimFaction;
    std::optional<std::string> VictimFaction_Localised;
};
VELK_RECORD(FactionKillBond, strict,
    VELK_REQUIRED(AwardingFaction),
    VELK_OPTIONAL(AwardingFaction_Localised),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Reward),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(VictimFaction),
    VELK_OPTIONAL(VictimFaction_Localised))
VELK_EVENT_RECORD(FactionKillBond)

}  // namespace velk_core::schema2::faction_kill_bond
