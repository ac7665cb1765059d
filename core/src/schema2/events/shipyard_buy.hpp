/*
 * Declares the strictly bound ShipyardBuy event record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard_buy {

// A ship bought; the old ship is stored or sold in the same event.
struct ShipyardBuy {
    Text event;
    std::int64_t MarketID;
    // SellOldShip, SellPrice and SellShipID, like StoreOldShip and StoreShipID, are each bound on
    // their own with VELK_OPTIONAL. The binding therefore neither requires one group nor rejects
    // both.
    std::optional<Text> SellOldShip;
    // SellPrice is an optional integer, kept apart from the required ShipPrice.
    std::optional<std::int64_t> SellPrice;
    std::optional<std::int64_t> SellShipID;
    std::int64_t ShipPrice;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    std::optional<Text> StoreOldShip;
    std::optional<std::int64_t> StoreShipID;
    Timestamp timestamp;
};
VELK_RECORD(ShipyardBuy, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(SellOldShip),
    VELK_OPTIONAL(SellPrice),
    VELK_OPTIONAL(SellShipID),
    VELK_REQUIRED(ShipPrice),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_OPTIONAL(StoreOldShip),
    VELK_OPTIONAL(StoreShipID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipyardBuy)

}  // namespace velk_core::schema2::shipyard_buy
