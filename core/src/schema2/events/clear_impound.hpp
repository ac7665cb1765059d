/*
 * Maps a released-impound entry to a strict record. The market, ship and type keys are required,
 * and the localised type and the system are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::clear_impound {

// An impounded ship released.
struct ClearImpound {
    Text event;
    std::int64_t MarketID;
    std::int64_t ShipID;
    // A second market ID, distinct from `MarketID`; both are required.
    std::int64_t ShipMarketID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    std::optional<Text> System;
    Timestamp timestamp;
};
VELK_RECORD(ClearImpound, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(ShipMarketID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_OPTIONAL(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ClearImpound)

}  // namespace velk_core::schema2::clear_impound
