#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::stored_modules {

// One stored module, with where it is kept and what a transfer costs.
struct ItemsItem {
    std::int64_t BuyPrice;
    std::optional<Text> EngineerModifications;
    bool Hot;
    std::optional<bool> InTransit;
    std::optional<std::int64_t> Level;
    std::optional<std::int64_t> MarketID;  // where the module is, not the station of the record
    Text Name;
    std::optional<Text> Name_Localised;
    std::optional<double> Quality;
    std::optional<Text> StarSystem;
    std::int64_t StorageSlot;
    std::optional<std::int64_t> TransferCost;
    std::optional<std::int64_t> TransferTime;
};
VELK_RECORD(ItemsItem, strict,
    VELK_REQUIRED(BuyPrice),
    VELK_OPTIONAL(EngineerModifications),
    VELK_REQUIRED(Hot),
    VELK_OPTIONAL(InTransit),
    VELK_OPTIONAL(Level),
    VELK_OPTIONAL(MarketID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_OPTIONAL(Quality),
    VELK_OPTIONAL(StarSystem),
    VELK_REQUIRED(StorageSlot),
    VELK_OPTIONAL(TransferCost),
    VELK_OPTIONAL(TransferTime))

// The modules kept in storage, listed at a station.
struct StoredModules {
    Text event;
    std::vector<ItemsItem> Items;
    std::int64_t MarketID;
    Text StarSystem;
    Text StationName;
    Timestamp timestamp;
};
VELK_RECORD(StoredModules, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Items),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(StationName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(StoredModules)

}  // namespace velk_core::schema2::stored_modules
