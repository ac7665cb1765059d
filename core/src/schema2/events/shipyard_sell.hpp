/*
 * Declares the strictly bound ShipyardSell event record, with ShipMarketID, ShipType_Localised and
 * System optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard_sell {

// A stored ship sold.
struct ShipyardSell {
    Text event;
    std::int64_t MarketID;
    // SellShipID is required here, while ShipyardBuy holds it as optional.
    std::int64_t SellShipID;
    // ShipMarketID is optional here but required in ShipyardTransfer; when it is absent, MarketID
    // is the only market id left in the record.
    std::optional<std::int64_t> ShipMarketID;
    std::int64_t ShipPrice;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    std::optional<Text> System;
    Timestamp timestamp;
};
VELK_RECORD(ShipyardSell, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(SellShipID),
    VELK_OPTIONAL(ShipMarketID),
    VELK_REQUIRED(ShipPrice),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_OPTIONAL(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipyardSell)

}  // namespace velk_core::schema2::shipyard_sell
