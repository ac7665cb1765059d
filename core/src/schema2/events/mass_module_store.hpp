/*
 * Declares the MassModuleStore journal entry as a strict event record holding a list of stored
 * modules, each itself a strict ItemsItem record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::mass_module_store {

// One module put into storage.
struct ItemsItem {
    // EngineerModifications, Level and Quality are each optional, while Hot is required for every
    // item.
    std::optional<Text> EngineerModifications;
    bool Hot;
    std::optional<std::int64_t> Level;
    Text Name;
    std::optional<Text> Name_Localised;
    std::optional<double> Quality;
    Text Slot;
};
// The field list follows the members in the same name order.
VELK_RECORD(ItemsItem, strict,
    VELK_OPTIONAL(EngineerModifications),
    VELK_REQUIRED(Hot),
    VELK_OPTIONAL(Level),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_OPTIONAL(Quality),
    VELK_REQUIRED(Slot))

// Several modules put into storage at once.
struct MassModuleStore {
    Text event;
    // A required list of ItemsItem records, one per stored module.
    std::vector<ItemsItem> Items;
    std::int64_t MarketID;
    Text Ship;
    std::int64_t ShipID;
    Timestamp timestamp;
};
VELK_RECORD(MassModuleStore, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Items),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MassModuleStore)

}  // namespace velk_core::schema2::mass_module_store
