#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_sell_remote {

// A stored module sold from wherever it is kept.
struct ModuleSellRemote {
    Text event;
    Text SellItem;
    std::optional<Text> SellItem_Localised;
    std::int64_t SellPrice;
    std::int64_t ServerId;  // ends in a small d, unlike ShipID
    Text Ship;
    std::int64_t ShipID;
    std::int64_t StorageSlot;  // a storage index, not a slot name
    Timestamp timestamp;
};
VELK_RECORD(ModuleSellRemote, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(SellItem),
    VELK_OPTIONAL(SellItem_Localised),
    VELK_REQUIRED(SellPrice),
    VELK_REQUIRED(ServerId),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(StorageSlot),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleSellRemote)

}  // namespace velk_core::schema2::module_sell_remote
