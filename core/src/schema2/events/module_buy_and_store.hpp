/*
 * Declares the ModuleBuyAndStore record and registers it strictly. It has ModuleBuy's buy, market
 * and ship fields but no sell, stored or slot fields.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_buy_and_store {

// A module bought straight into storage; it names no slot.
struct ModuleBuyAndStore {
    Text BuyItem;
    std::optional<Text> BuyItem_Localised;
    std::int64_t BuyPrice;
    Text event;
    // MarketID and ShipID are required int64 values, as in ModuleBuy.
    std::int64_t MarketID;
    Text Ship;
    std::int64_t ShipID;
    Timestamp timestamp;
};
VELK_RECORD(ModuleBuyAndStore, strict,
    VELK_REQUIRED(BuyItem),
    VELK_OPTIONAL(BuyItem_Localised),
    VELK_REQUIRED(BuyPrice),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleBuyAndStore)

}  // namespace velk_core::schema2::module_buy_and_store
