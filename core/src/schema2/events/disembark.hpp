/*
 * Maps a Disembark journal entry onto a strict record. It holds where the commander stood, given
 * as StarSystem, SystemAddress, Body and BodyID. It also holds five required booleans: Multicrew,
 * OnPlanet, OnStation, SRV and Taxi.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::disembark {

// The commander left the ship, SRV or taxi; the station members are
// given only when disembarking at one.
struct Disembark {
    Text Body;
    std::int64_t BodyID;
    Text event;
    // This ID is optional and is read independently of the SRV and Taxi flags.
    std::optional<std::int64_t> ID;
    std::optional<std::int64_t> MarketID;
    // The five booleans are all required, so an entry that lacks any one of them does not fit this
    // record.
    bool Multicrew;
    bool OnPlanet;
    bool OnStation;
    bool SRV;
    Text StarSystem;
    // StationName, StationType and MarketID are each listed optional on their own, so the record
    // does not ensure that all three arrive together.
    std::optional<Text> StationName;
    std::optional<Text> StationType;
    std::int64_t SystemAddress;
    bool Taxi;
    Timestamp timestamp;
};
// Entries follow the member order. Every std::optional member is listed optional and every other
// member is required.
VELK_RECORD(Disembark, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(BodyID),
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
VELK_EVENT_RECORD(Disembark)

}  // namespace velk_core::schema2::disembark
