/*
 * Describes a cargo-depot mission update as a strict record. The counts, market IDs, progress and
 * update type are required, while the cargo type, its localised name and `Count` may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::cargo_depot {

// Progress of a cargo-delivery mission at a depot.
struct CargoDepot {
    std::optional<Text> CargoType;
    std::optional<Text> CargoType_Localised;
    // Optional, unlike the required item tallies below, so check that it holds a value before
    // reading it.
    std::optional<std::int64_t> Count;
    std::int64_t EndMarketID;
    Text event;
    std::int64_t ItemsCollected;
    std::int64_t ItemsDelivered;
    std::int64_t MissionID;
    // The only floating-point member; the other numbers are 64-bit integers.
    double Progress;
    std::int64_t StartMarketID;
    Timestamp timestamp;
    std::int64_t TotalItemsToDeliver;
    Text UpdateType;
};
VELK_RECORD(CargoDepot, strict,
    VELK_OPTIONAL(CargoType),
    VELK_OPTIONAL(CargoType_Localised),
    VELK_OPTIONAL(Count),
    VELK_REQUIRED(EndMarketID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(ItemsCollected),
    VELK_REQUIRED(ItemsDelivered),
    VELK_REQUIRED(MissionID),
    VELK_REQUIRED(Progress),
    VELK_REQUIRED(StartMarketID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalItemsToDeliver),
    VELK_REQUIRED(UpdateType))
VELK_EVENT_RECORD(CargoDepot)

}  // namespace velk_core::schema2::cargo_depot
