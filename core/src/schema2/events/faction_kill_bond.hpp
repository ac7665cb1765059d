/*
 * Declares FactionKillBond; both faction names, Reward and timestamp are required, and each
 * faction name has its own optional _Localised partner.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::faction_kill_bond {

// A combat bond awarded in a conflict zone.
struct FactionKillBond {
    Text AwardingFaction;
    std::optional<Text> AwardingFaction_Localised;
    Text event;
    // Reward is held as int64, not as a floating value.
    std::int64_t Reward;
    Timestamp timestamp;
    Text VictimFaction;
    std::optional<Text> VictimFaction_Localised;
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
