/*
 * Declares the ModuleStore record and registers it strictly. Market, ship, slot and stored item
 * are required, and cost, engineering and replacement details are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_store {

// A module taken from its slot into storage.
struct ModuleStore {
    // Cost is an optional int64, so a record without it fits as well.
    std::optional<std::int64_t> Cost;
    std::optional<Text> EngineerModifications;
    Text event;
    std::optional<bool> Hot;  // absent is not false
    // Level and Quality are optional, with Quality a double as in ModuleRetrieve.
    std::optional<std::int64_t> Level;
    std::int64_t MarketID;
    std::optional<double> Quality;
    // ReplacementItem is optional and has no localised counterpart, unlike StoredItem.
    std::optional<Text> ReplacementItem;
    Text Ship;
    std::int64_t ShipID;
    Text Slot;
    Text StoredItem;
    std::optional<Text> StoredItem_Localised;
    Timestamp timestamp;
};
// Hot is registered as optional to match its std::optional member.
VELK_RECORD(ModuleStore, strict,
    VELK_OPTIONAL(Cost),
    VELK_OPTIONAL(EngineerModifications),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Hot),
    VELK_OPTIONAL(Level),
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(Quality),
    VELK_OPTIONAL(ReplacementItem),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(Slot),
    VELK_REQUIRED(StoredItem),
    VELK_OPTIONAL(StoredItem_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleStore)

}  // namespace velk_core::schema2::module_store
