/*
 * Declares the ModuleBuy record and registers it in strict mode. The bought item, price, market,
 * ship and slot are required, and the outgoing module is described only by optional fields.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_buy {

// A module bought into a slot; the module it replaces is sold or stored in
// the same event.
struct ModuleBuy {
    Text BuyItem;
    std::optional<Text> BuyItem_Localised;
    // BuyPrice is a required int64, while SellPrice is optional.
    std::int64_t BuyPrice;
    Text event;
    std::int64_t MarketID;
    // The Sell group and the Stored group are each optional. As far as this type goes, a record
    // may carry either group, neither or both.
    std::optional<Text> SellItem;
    std::optional<Text> SellItem_Localised;
    std::optional<std::int64_t> SellPrice;
    Text Ship;
    std::int64_t ShipID;
    // Slot is a slot name, unlike the integer StorageSlot of ModuleSellRemote.
    Text Slot;
    std::optional<Text> StoredItem;
    std::optional<Text> StoredItem_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ModuleBuy, strict,
    VELK_REQUIRED(BuyItem),
    VELK_OPTIONAL(BuyItem_Localised),
    VELK_REQUIRED(BuyPrice),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(SellItem),
    VELK_OPTIONAL(SellItem_Localised),
    VELK_OPTIONAL(SellPrice),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(Slot),
    VELK_OPTIONAL(StoredItem),
    VELK_OPTIONAL(StoredItem_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleBuy)

}  // namespace velk_core::schema2::module_buy
