/*
 * Declares the ModuleSwap record, naming the item and slot on each side of the swap, and registers
 * it in strict mode.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_swap {

// The modules of two slots swapped.
struct ModuleSwap {
    Text event;
    // FromItem, FromSlot, ToItem and ToSlot are required. Only the localised item names may be
    // absent.
    Text FromItem;
    std::optional<Text> FromItem_Localised;
    Text FromSlot;
    std::int64_t MarketID;
    Text Ship;
    std::int64_t ShipID;
    // timestamp sits between ShipID and ToItem in both the member order and the registration
    // order.
    Timestamp timestamp;
    Text ToItem;
    std::optional<Text> ToItem_Localised;
    Text ToSlot;
};
VELK_RECORD(ModuleSwap, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FromItem),
    VELK_OPTIONAL(FromItem_Localised),
    VELK_REQUIRED(FromSlot),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(ToItem),
    VELK_OPTIONAL(ToItem_Localised),
    VELK_REQUIRED(ToSlot))
VELK_EVENT_RECORD(ModuleSwap)

}  // namespace velk_core::schema2::module_swap
