#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::startup {

// Where the commander is when the watcher finds the game already running;
// built from the replayed state rather than read from the journal. Unlike
// every other record it keeps its own member order, always writes all its
// keys (absent ones as null), and holds "StarPos" as a plain list of
// numbers, empty when the system is unknown. "docked" and "MarketId" are
// spelled so here, unlike the game's "Docked" and "MarketID".
struct StartUp {
    Timestamp timestamp;
    Text event;
    Text StarSystem;
    std::vector<double> StarPos;
    std::int64_t SystemAddress{};
    std::int64_t SystemPopulation{};
    std::optional<Text> Body;
    std::optional<std::int64_t> BodyID;
    std::optional<Text> BodyType;
    bool docked{};
    std::optional<std::int64_t> MarketId;
    std::optional<Text> StationName;
    std::optional<Text> StationType;
};
VELK_RECORD_WRITING_ALL(StartUp, strict,
    VELK_REQUIRED(timestamp),
    VELK_EVENT_NAME,
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(StarPos),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(SystemPopulation),
    VELK_OPTIONAL(Body),
    VELK_OPTIONAL(BodyID),
    VELK_OPTIONAL(BodyType),
    VELK_REQUIRED(docked),
    VELK_OPTIONAL(MarketId),
    VELK_OPTIONAL(StationName),
    VELK_OPTIONAL(StationType))
VELK_EVENT_RECORD(StartUp)

}  // namespace velk_core::schema2::startup
