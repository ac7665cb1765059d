#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::embark {

// One crew member aboard, by name and role.
struct CrewItem {
    Text Name;
    Text Role;
};
VELK_RECORD(CrewItem, strict,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Role))

// The commander boarded the ship, SRV or taxi; the station members are
// given only when boarding at one.
struct Embark {
    Text Body;
    std::int64_t BodyID;
    std::vector<CrewItem> Crew;
    Text event;
    std::optional<std::int64_t> ID;
    std::optional<std::int64_t> MarketID;
    bool Multicrew;
    bool OnPlanet;
    bool OnStation;
    bool SRV;
    Text StarSystem;
    std::optional<Text> StationName;
    std::optional<Text> StationType;
    std::int64_t SystemAddress;
    bool Taxi;
    Timestamp timestamp;
};
VELK_RECORD(Embark, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(BodyID),
    VELK_OPTIONAL(Crew),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(ID),
    VELK_OPTIONAL(MarketID),
    VELK_REQUIRED(Multicrew),
    VELK_REQUIRED(OnPlanet),
    VELK_REQUIRED(OnStation),
    VELK_REQUIRED(SRV),
    VELK_REQUIRED(StarSystem),
    VELK_OPTIONAL(StationName),
    VELK_OPTIONAL(StationType),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(Taxi),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Embark)

}  // namespace velk_core::schema2::embark
