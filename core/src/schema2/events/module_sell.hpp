/*
 * Declares the ModuleSell record, a sale from a named slot with its price, market and ship, and
 * registers it in strict mode.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_sell {

// A fitted module sold from its slot.
struct ModuleSell {
    Text event;
    std::int64_t MarketID;
    Text SellItem;
    std::optional<Text> SellItem_Localised;
    // SellPrice is required here, unlike the optional SellPrice of ModuleBuy.
    std::int64_t SellPrice;
    Text Ship;
    std::int64_t ShipID;
    // Slot is a text name, while ModuleSellRemote identifies storage by an integer StorageSlot.
    Text Slot;
    Timestamp timestamp;
};
VELK_RECORD(ModuleSell, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(SellItem),
    VELK_OPTIONAL(SellItem_Localised),
    VELK_REQUIRED(SellPrice),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(Slot),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleSell)

}  // namespace velk_core::schema2::module_sell
