/*
 * Declares FSDJump and the nested records it is built from. FactionsItem holds the three state
 * lists, ConflictsItem pairs a Faction1 with a Faction2, and SystemFaction and ThargoidWar appear
 * as optional single objects. Each nested type gets its VELK_RECORD before any outer record names
 * it, and only FSDJump is marked with VELK_EVENT_RECORD.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fsd_jump {

// Arrival in a star system by hyperspace jump. Fields whose type shares their
// key's name are qualified (`fsd_jump::Faction1 Faction1`) so that the member
// does not change what the type name means.

struct ActiveStatesItem {
    Text State;
};
// ActiveStatesItem carries only State; the pending and recovering items add an int64 Trend.
VELK_RECORD(ActiveStatesItem, strict,
    VELK_REQUIRED(State))

struct PendingStatesItem {
    Text State;
    std::int64_t Trend;
};
VELK_RECORD(PendingStatesItem, strict,
    VELK_REQUIRED(State),
    VELK_REQUIRED(Trend))

struct RecoveringStatesItem {
    Text State;
    std::int64_t Trend;
};
VELK_RECORD(RecoveringStatesItem, strict,
    VELK_REQUIRED(State),
    VELK_REQUIRED(Trend))

struct FactionsItem {
    // ActiveStates, PendingStates and RecoveringStates are plain vectors listed as VELK_OPTIONAL,
    // so a missing list and an empty one hold the same value.
    std::vector<ActiveStatesItem> ActiveStates;
    Text Allegiance;
    Text FactionState;
    Text Government;
    // HappiestSystem, HomeSystem and SquadronFaction are std::optional<bool>; absent is a third
    // case beside true and false.
    std::optional<bool> HappiestSystem;
    Text Happiness;
    std::optional<Text> Happiness_Localised;
    std::optional<bool> HomeSystem;
    // Influence and MyReputation are doubles and required in every faction item.
    double Influence;
    double MyReputation;
    Text Name;
    std::vector<PendingStatesItem> PendingStates;
    std::vector<RecoveringStatesItem> RecoveringStates;
    std::optional<bool> SquadronFaction;
};
VELK_RECORD(FactionsItem, strict,
    VELK_OPTIONAL(ActiveStates),
    VELK_REQUIRED(Allegiance),
    VELK_REQUIRED(FactionState),
    VELK_REQUIRED(Government),
    VELK_OPTIONAL(HappiestSystem),
    VELK_REQUIRED(Happiness),
    VELK_OPTIONAL(Happiness_Localised),
    VELK_OPTIONAL(HomeSystem),
    VELK_REQUIRED(Influence),
    VELK_REQUIRED(MyReputation),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(PendingStates),
    VELK_OPTIONAL(RecoveringStates),
    VELK_OPTIONAL(SquadronFaction))

struct SystemFaction {
    // In SystemFaction only Name is required; FactionState may be absent.
    std::optional<Text> FactionState;
    Text Name;
};
VELK_RECORD(SystemFaction, strict,
    VELK_OPTIONAL(FactionState),
    VELK_REQUIRED(Name))

struct Faction1 {
    Text Name;
    Text Stake;
    std::optional<Text> Stake_Localised;
    std::int64_t WonDays;
};
VELK_RECORD(Faction1, strict,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Stake),
    VELK_OPTIONAL(Stake_Localised),
    VELK_REQUIRED(WonDays))

// Here the second side of a conflict carries "Stake_Localised" like the first;
// the other arrival records do not accept it.
struct Faction2 {
    // Faction2 repeats Faction1's members but is its own type, so ConflictsItem names two distinct
    // records.
    Text Name;
    Text Stake;
    std::optional<Text> Stake_Localised;
    std::int64_t WonDays;
};
VELK_RECORD(Faction2, strict,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Stake),
    VELK_OPTIONAL(Stake_Localised),
    VELK_REQUIRED(WonDays))

struct ConflictsItem {
    // Both sides of a conflict, Status and WarType are required in every conflict item.
    fsd_jump::Faction1 Faction1;
    fsd_jump::Faction2 Faction2;
    Text Status;
    Text WarType;
};
VELK_RECORD(ConflictsItem, strict,
    VELK_REQUIRED(Faction1),
    VELK_REQUIRED(Faction2),
    VELK_REQUIRED(Status),
    VELK_REQUIRED(WarType))

struct PowerplayConflictProgressItem {
    double ConflictProgress;
    Text Power;
};
VELK_RECORD(PowerplayConflictProgressItem, strict,
    VELK_REQUIRED(ConflictProgress),
    VELK_REQUIRED(Power))

struct ThargoidWar {
    // Only CurrentState and SuccessStateReached are required; EstimatedRemainingTime and the two
    // next-state names are optional texts.
    Text CurrentState;
    std::optional<Text> EstimatedRemainingTime;
    std::optional<Text> NextStateFailure;
    std::optional<Text> NextStateSuccess;
    // RemainingPorts is an optional int64 and WarProgress an optional double.
    std::optional<std::int64_t> RemainingPorts;
    bool SuccessStateReached;
    std::optional<double> WarProgress;
};
VELK_RECORD(ThargoidWar, strict,
    VELK_REQUIRED(CurrentState),
    VELK_OPTIONAL(EstimatedRemainingTime),
    VELK_OPTIONAL(NextStateFailure),
    VELK_OPTIONAL(NextStateSuccess),
    VELK_OPTIONAL(RemainingPorts),
    VELK_REQUIRED(SuccessStateReached),
    VELK_OPTIONAL(WarProgress))

struct FSDJump {
    Text Body;
    std::int64_t BodyID;
    Text BodyType;
    std::optional<std::int64_t> BoostUsed;
    // Conflicts, Factions, PowerplayConflictProgress and Powers are plain vectors marked optional,
    // so an absent key and an empty list cannot be told apart.
    std::vector<ConflictsItem> Conflicts;
    std::optional<Text> ControllingPower;
    Text event;
    std::vector<FactionsItem> Factions;
    // FuelLevel, FuelUsed and JumpDist are required doubles; Population, below, is a required
    // int64.
    double FuelLevel;
    double FuelUsed;
    double JumpDist;
    std::optional<bool> Multicrew;
    std::int64_t Population;
    std::vector<PowerplayConflictProgressItem> PowerplayConflictProgress;
    // The powerplay state and its three progress figures are each optional on their own;
    // ControlProgress is a double, Reinforcement and Undermining are int64.
    std::optional<Text> PowerplayState;
    std::optional<double> PowerplayStateControlProgress;
    std::optional<std::int64_t> PowerplayStateReinforcement;
    std::optional<std::int64_t> PowerplayStateUndermining;
    std::vector<Text> Powers;
    // StarPos uses the shared Position type and is required.
    Position StarPos;
    Text StarSystem;
    std::int64_t SystemAddress;
    Text SystemAllegiance;
    Text SystemEconomy;
    // Each economy, government and security key is required, with its _Localised partner optional.
    std::optional<Text> SystemEconomy_Localised;
    // SystemFaction and ThargoidWar are std::optional nested records; test has_value before
    // reading their members.
    std::optional<fsd_jump::SystemFaction> SystemFaction;
    Text SystemGovernment;
    std::optional<Text> SystemGovernment_Localised;
    Text SystemSecondEconomy;
    std::optional<Text> SystemSecondEconomy_Localised;
    Text SystemSecurity;
    std::optional<Text> SystemSecurity_Localised;
    std::optional<bool> Taxi;
    std::optional<fsd_jump::ThargoidWar> ThargoidWar;
    Timestamp timestamp;
    std::optional<bool> Wanted;
};
// The list names all 36 members in member order, with event given through VELK_EVENT_NAME instead
// of VELK_REQUIRED.
VELK_RECORD(FSDJump, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyType),
    VELK_OPTIONAL(BoostUsed),
    VELK_OPTIONAL(Conflicts),
    VELK_OPTIONAL(ControllingPower),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Factions),
    VELK_REQUIRED(FuelLevel),
    VELK_REQUIRED(FuelUsed),
    VELK_REQUIRED(JumpDist),
    VELK_OPTIONAL(Multicrew),
    VELK_REQUIRED(Population),
    VELK_OPTIONAL(PowerplayConflictProgress),
    VELK_OPTIONAL(PowerplayState),
    VELK_OPTIONAL(PowerplayStateControlProgress),
    VELK_OPTIONAL(PowerplayStateReinforcement),
    VELK_OPTIONAL(PowerplayStateUndermining),
    VELK_OPTIONAL(Powers),
    VELK_REQUIRED(StarPos),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(SystemAllegiance),
    VELK_REQUIRED(SystemEconomy),
    VELK_OPTIONAL(SystemEconomy_Localised),
    VELK_OPTIONAL(SystemFaction),
    VELK_REQUIRED(SystemGovernment),
    VELK_OPTIONAL(SystemGovernment_Localised),
    VELK_REQUIRED(SystemSecondEconomy),
    VELK_OPTIONAL(SystemSecondEconomy_Localised),
    VELK_REQUIRED(SystemSecurity),
    VELK_OPTIONAL(SystemSecurity_Localised),
    VELK_OPTIONAL(Taxi),
    VELK_OPTIONAL(ThargoidWar),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Wanted))
VELK_EVENT_RECORD(FSDJump)

}  // namespace velk_core::schema2::fsd_jump
