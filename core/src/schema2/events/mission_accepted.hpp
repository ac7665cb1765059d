/*
 * Declares the MissionAccepted journal record and registers it with VELK_RECORD in strict mode.
 * Struct members and registration entries follow the same order, and each entry marks its field
 * required or optional. The event member alone is bound through VELK_EVENT_NAME. Optional fields
 * use std::optional, so a missing key stays distinct from a zero or an empty text.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::mission_accepted {

// A mission taken on. "Donation", "Influence" and "Reputation" are texts in
// the journal, never numbers.
struct MissionAccepted {
    // The commodity, count and destination fields are all optional, so one type covers records
    // that carry any subset of them.
    std::optional<Text> Commodity;
    std::optional<Text> Commodity_Localised;
    std::optional<std::int64_t> Count;
    std::optional<Text> DestinationSettlement;
    std::optional<Text> DestinationStation;
    std::optional<Text> DestinationSystem;
    std::optional<Text> Donation;
    Text event;
    // Expiry is an optional Timestamp, unlike the required timestamp of the event itself.
    std::optional<Timestamp> Expiry;
    // Faction, Influence, LocalisedName, MissionID, Name, Reputation, timestamp and Wing are
    // required, so a record lacking any of them does not fit this shape.
    Text Faction;
    Text Influence;
    std::optional<std::int64_t> KillCount;
    Text LocalisedName;
    // MissionID has the same name and int64 type in MissionCompleted, MissionFailed,
    // MissionRedirected and the Passengers manifest, so records about one mission can be matched
    // on it.
    std::int64_t MissionID;
    Text Name;
    std::optional<Text> NewDestinationStation;
    std::optional<Text> NewDestinationSystem;
    std::optional<std::int64_t> PassengerCount;
    std::optional<Text> PassengerType;
    // PassengerVIPs and PassengerWanted are optional bools, so absent is not false here, while
    // ManifestItem in Passengers holds VIP and Wanted as required plain bools.
    std::optional<bool> PassengerVIPs;
    std::optional<bool> PassengerWanted;
    Text Reputation;
    std::optional<std::int64_t> Reward;
    std::optional<Text> Target;
    std::optional<Text> TargetFaction;
    std::optional<Text> Target_Localised;
    std::optional<Text> TargetType;
    std::optional<Text> TargetType_Localised;
    Timestamp timestamp;
    // Wing is a plain bool registered as required, so unlike the passenger flags it has no absent
    // state.
    bool Wing;
};
// VELK_EVENT_NAME takes the slot that event holds in the member order, between Donation and
// Expiry.
VELK_RECORD(MissionAccepted, strict,
    VELK_OPTIONAL(Commodity),
    VELK_OPTIONAL(Commodity_Localised),
    VELK_OPTIONAL(Count),
    VELK_OPTIONAL(DestinationSettlement),
    VELK_OPTIONAL(DestinationStation),
    VELK_OPTIONAL(DestinationSystem),
    VELK_OPTIONAL(Donation),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Expiry),
    VELK_REQUIRED(Faction),
    VELK_REQUIRED(Influence),
    VELK_OPTIONAL(KillCount),
    VELK_REQUIRED(LocalisedName),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(NewDestinationStation),
    VELK_OPTIONAL(NewDestinationSystem),
    VELK_OPTIONAL(PassengerCount),
    VELK_OPTIONAL(PassengerType),
    VELK_OPTIONAL(PassengerVIPs),
    VELK_OPTIONAL(PassengerWanted),
    VELK_REQUIRED(Reputation),
    VELK_OPTIONAL(Reward),
    VELK_OPTIONAL(Target),
    VELK_OPTIONAL(TargetFaction),
    VELK_OPTIONAL(Target_Localised),
    VELK_OPTIONAL(TargetType),
    VELK_OPTIONAL(TargetType_Localised),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Wing))
VELK_EVENT_RECORD(MissionAccepted)

}  // namespace velk_core::schema2::mission_accepted
