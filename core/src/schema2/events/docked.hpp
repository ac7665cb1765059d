/*
 * Maps a Docked journal entry onto a strict record built from three nested records: pad counts by
 * size, the controlling faction, and a list of economies with their shares. Station identity is
 * required, meaning StationName, StationType, StationGovernment, MarketID and SystemAddress,
 * together with the services list. Most status flags and every localised name are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::docked {

// Landing pads of the station, counted by size.
struct LandingPads {
    // All three counts are required whenever the LandingPads object itself is present.
    std::int64_t Large;
    std::int64_t Medium;
    std::int64_t Small;
};
// This record is strict like its parent, and Docked holds it as an optional member.
VELK_RECORD(LandingPads, strict,
    VELK_REQUIRED(Large),
    VELK_REQUIRED(Medium),
    VELK_REQUIRED(Small))

// The faction that controls the station, with its state.
struct StationFaction {
    // This state is optional, whereas the faction's Name is required.
    std::optional<Text> FactionState;
    Text Name;
};
VELK_RECORD(StationFaction, strict,
    VELK_OPTIONAL(FactionState),
    VELK_REQUIRED(Name))

// One of the station's economies and its share.
struct StationEconomiesItem {
    // Name is required and its localised form is optional, the same pairing the parent uses for
    // its station fields.
    Text Name;
    std::optional<Text> Name_Localised;
    // The share is a required double, and the code sets no range on it.
    double Proportion;
};
// Each item of the StationEconomies list is read against this strict record.
VELK_RECORD(StationEconomiesItem, strict,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Proportion))

// The ship docked at a station.
struct Docked {
    // ActiveFine, CockpitBreach, Multicrew, Taxi and Wanted are all std::optional<bool>, so a
    // missing key is kept apart from an explicit false.
    std::optional<bool> ActiveFine;
    std::optional<bool> CockpitBreach;
    // This distance is a required double, taken as read.
    double DistFromStarLS;
    Text event;
    // The whole object may be absent; when it is present, each of its three counts is required.
    std::optional<docked::LandingPads> LandingPads;  // qualified: the member shares the type's name
    std::int64_t MarketID;
    std::optional<bool> Multicrew;
    Text StarSystem;
    std::optional<Text> StationAllegiance;
    // This list is listed optional but held as a plain vector rather than std::optional, so its
    // type cannot tell an absent list from an empty one.
    std::vector<StationEconomiesItem> StationEconomies;
    // This single optional economy is separate from the optional per-share list above, and an
    // entry may carry either, both or neither.
    std::optional<Text> StationEconomy;
    std::optional<Text> StationEconomy_Localised;
    // When present, the faction object must carry a Name, and its FactionState may still be
    // missing.
    std::optional<docked::StationFaction> StationFaction;  // qualified: the member shares the type's name
    Text StationGovernment;
    std::optional<Text> StationGovernment_Localised;
    Text StationName;
    std::optional<Text> StationName_Localised;
    // This list of service names is required, unlike StationEconomies.
    std::vector<Text> StationServices;
    std::optional<Text> StationState;
    // StationType is required here, beside the required StationName and StationGovernment.
    Text StationType;
    std::int64_t SystemAddress;
    std::optional<bool> Taxi;
    Timestamp timestamp;
    std::optional<bool> Wanted;
};
// Entries follow the member order. Each optional mark matches a std::optional member, except
// StationEconomies.
VELK_RECORD(Docked, strict,
    VELK_OPTIONAL(ActiveFine),
    VELK_OPTIONAL(CockpitBreach),
    VELK_REQUIRED(DistFromStarLS),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(LandingPads),
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(Multicrew),
    VELK_REQUIRED(StarSystem),
    VELK_OPTIONAL(StationAllegiance),
    VELK_OPTIONAL(StationEconomies),
    VELK_OPTIONAL(StationEconomy),
    VELK_OPTIONAL(StationEconomy_Localised),
    VELK_OPTIONAL(StationFaction),
    VELK_REQUIRED(StationGovernment),
    VELK_OPTIONAL(StationGovernment_Localised),
    VELK_REQUIRED(StationName),
    VELK_OPTIONAL(StationName_Localised),
    VELK_REQUIRED(StationServices),
    VELK_OPTIONAL(StationState),
    VELK_REQUIRED(StationType),
    VELK_REQUIRED(SystemAddress),
    VELK_OPTIONAL(Taxi),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Wanted))
VELK_EVENT_RECORD(Docked)

}  // namespace velk_core::schema2::docked
