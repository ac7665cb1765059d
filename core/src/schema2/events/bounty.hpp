/*
 * Declares the bounty event record with its per-faction reward item, and declares the event's
 * operations. Apart from the event name, only Target, VictimFaction and the timestamp are
 * required. A single Faction and Reward and a Rewards list with TotalReward are all optional, and
 * nothing in the record ties the two forms together.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::bounty {

// The reward that one faction pays for a kill.
struct RewardsItem {
    Text Faction;
    std::int64_t Reward;
};
// A reward item needs both its faction and its amount, and a Rewards entry missing either is
// refused.
VELK_RECORD(RewardsItem, strict,
    VELK_REQUIRED(Faction),
    VELK_REQUIRED(Reward))

// A bounty awarded for destroying a wanted ship, one reward per paying faction.
struct Bounty {
    Text event;
    std::optional<Text> Faction;
    std::optional<Text> PilotName;
    std::optional<Text> PilotName_Localised;
    std::optional<std::int64_t> Reward;
    std::vector<RewardsItem> Rewards;
    std::optional<std::int64_t> SharedWithOthers;
    Text Target;
    std::optional<Text> Target_Localised;
    Timestamp timestamp;
    std::optional<std::int64_t> TotalReward;
    Text VictimFaction;
    std::optional<Text> VictimFaction_Localised;
};
VELK_RECORD(Bounty, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Faction),
    VELK_OPTIONAL(PilotName),
    VELK_OPTIONAL(PilotName_Localised),
    VELK_OPTIONAL(Reward),
    VELK_OPTIONAL(Rewards),
    VELK_OPTIONAL(SharedWithOthers),
    VELK_REQUIRED(Target),
    VELK_OPTIONAL(Target_Localised),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(TotalReward),
    VELK_REQUIRED(VictimFaction),
    VELK_OPTIONAL(VictimFaction_Localised))
VELK_EVENT_RECORD(Bounty)

}  // namespace velk_core::schema2::bounty
