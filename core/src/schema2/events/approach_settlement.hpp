#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::approach_settlement {

// The faction that controls the station, with its state.
struct StationFaction {
    std::optional<Text> FactionState;
    Text Name;
};
VELK_RECORD(StationFaction, strict,
    VELK_OPTIONAL(FactionState),
    VELK_REQUIRED(Name))

// One of the station's economies and its share.
struct StationEconomiesItem {
    Text Name;
    std::optional<Text> Name_Localised;
    double Proportion;
};
VELK_RECORD(StationEconomiesItem, strict,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Proportion))

// The ship approaches a settlement on a body; the station details
// are given only where the settlement has a station.
struct ApproachSettlement {
    std::int64_t BodyID;
    Text BodyName;
    Text event;
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::optional<std::int64_t> MarketID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::optional<Text> StationAllegiance;
    std::vector<StationEconomiesItem> StationEconomies;
    std::optional<Text> StationEconomy;
    std::optional<Text> StationEconomy_Localised;
    std::optional<approach_settlement::StationFaction> StationFaction;  // qualified: the member shares the type's name
    std::optional<Text> StationGovernment;
    std::optional<Text> StationGovernment_Localised;
    std::vector<Text> StationServices;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(ApproachSettlement, strict,
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyName),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Latitude),
    VELK_OPTIONAL(Longitude),
    VELK_OPTIONAL(MarketID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_OPTIONAL(StationAllegiance),
    VELK_OPTIONAL(StationEconomies),
    VELK_OPTIONAL(StationEconomy),
    VELK_OPTIONAL(StationEconomy_Localised),
    VELK_OPTIONAL(StationFaction),
    VELK_OPTIONAL(StationGovernment),
    VELK_OPTIONAL(StationGovernment_Localised),
    VELK_OPTIONAL(StationServices),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ApproachSettlement)

}  // namespace velk_core::schema2::approach_settlement
