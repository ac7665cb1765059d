/*
 * Declares the MissionCompleted record and the item records nested in its lists, and registers
 * each with VELK_RECORD in strict mode. EffectsItem and InfluenceItem sit inside
 * FactionEffectsItem, which, like CommodityRewardItem and MaterialsRewardItem, is an element of a
 * MissionCompleted vector. Each nested type is registered before the type that holds it. Only the
 * top record gets VELK_EVENT_RECORD.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::mission_completed {

// One effect of the mission on a faction.
struct EffectsItem {
    Text Effect;
    // The localised text is optional while Effect and Trend must both be given.
    std::optional<Text> Effect_Localised;
    Text Trend;
};
VELK_RECORD(EffectsItem, strict,
    VELK_REQUIRED(Effect),
    VELK_OPTIONAL(Effect_Localised),
    VELK_REQUIRED(Trend))

// A faction's influence in one star system after the mission.
struct InfluenceItem {
    // Influence is a text, as in MissionAccepted, not a number.
    Text Influence;
    // SystemAddress has the same int64 type as in NavBeaconScan and RouteItem.
    std::int64_t SystemAddress;
    Text Trend;
};
VELK_RECORD(InfluenceItem, strict,
    VELK_REQUIRED(Influence),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(Trend))

// What the mission did to one faction. Both lists must be given, even empty.
struct FactionEffectsItem {
    std::vector<EffectsItem> Effects;
    Text Faction;
    std::vector<InfluenceItem> Influence;
    // Reputation and ReputationTrend are both required texts.
    Text Reputation;
    Text ReputationTrend;
};
VELK_RECORD(FactionEffectsItem, strict,
    VELK_REQUIRED(Effects),
    VELK_REQUIRED(Faction),
    VELK_REQUIRED(Influence),
    VELK_REQUIRED(Reputation),
    VELK_REQUIRED(ReputationTrend))

// A commodity paid as reward; the count goes into the cargo hold.
struct CommodityRewardItem {
    // Count is a required int64 here, whereas the Count of MissionCompleted itself is optional.
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(CommodityRewardItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// A material paid as reward.
struct MaterialsRewardItem {
    // Category and Name are required. Their localised forms are optional, as elsewhere in these
    // records.
    Text Category;
    std::optional<Text> Category_Localised;
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(MaterialsRewardItem, strict,
    VELK_REQUIRED(Category),
    VELK_OPTIONAL(Category_Localised),
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// A mission handed in, with what it paid and changed.
struct MissionCompleted {
    std::optional<Text> Commodity;
    std::optional<Text> Commodity_Localised;
    // CommodityReward, FactionEffects, MaterialsReward and PermitsAwarded are plain vectors
    // registered as optional. The type therefore has no separate absent state for them, unlike the
    // std::optional fields.
    std::vector<CommodityRewardItem> CommodityReward;
    std::optional<std::int64_t> Count;
    std::optional<Text> DestinationSettlement;
    std::optional<Text> DestinationStation;
    std::optional<Text> DestinationSystem;
    std::optional<std::int64_t> Donated;
    std::optional<Text> Donation;  // a text, unlike the integer "Donated"
    Text event;
    Text Faction;
    std::vector<FactionEffectsItem> FactionEffects;
    std::optional<std::int64_t> KillCount;
    // LocalisedName is optional here but required in MissionAccepted.
    std::optional<Text> LocalisedName;
    std::vector<MaterialsRewardItem> MaterialsReward;
    // MissionID, Name, Faction and timestamp are the only required fields besides the event name.
    std::int64_t MissionID;
    Text Name;
    std::optional<Text> NewDestinationStation;
    std::optional<Text> NewDestinationSystem;
    // PermitsAwarded holds bare texts rather than item records.
    std::vector<Text> PermitsAwarded;
    std::optional<std::int64_t> Reward;
    std::optional<Text> Target;
    std::optional<Text> TargetFaction;
    std::optional<Text> Target_Localised;
    std::optional<Text> TargetType;
    std::optional<Text> TargetType_Localised;
    Timestamp timestamp;
};
// Entries follow the member order, with VELK_EVENT_NAME standing where event sits.
VELK_RECORD(MissionCompleted, strict,
    VELK_OPTIONAL(Commodity),
    VELK_OPTIONAL(Commodity_Localised),
    VELK_OPTIONAL(CommodityReward),
    VELK_OPTIONAL(Count),
    VELK_OPTIONAL(DestinationSettlement),
    VELK_OPTIONAL(DestinationStation),
    VELK_OPTIONAL(DestinationSystem),
    VELK_OPTIONAL(Donated),
    VELK_OPTIONAL(Donation),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Faction),
    VELK_OPTIONAL(FactionEffects),
    VELK_OPTIONAL(KillCount),
    VELK_OPTIONAL(LocalisedName),
    VELK_OPTIONAL(MaterialsReward),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(NewDestinationStation),
    VELK_OPTIONAL(NewDestinationSystem),
    VELK_OPTIONAL(PermitsAwarded),
    VELK_OPTIONAL(Reward),
    VELK_OPTIONAL(Target),
    VELK_OPTIONAL(TargetFaction),
    VELK_OPTIONAL(Target_Localised),
    VELK_OPTIONAL(TargetType),
    VELK_OPTIONAL(TargetType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MissionCompleted)

}  // namespace velk_core::schema2::mission_completed
