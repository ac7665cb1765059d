/*
 * Declares FetchRemoteModule; every key except StoredItem_Localised is required, including the two
 * transfer figures.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fetch_remote_module {

// A stored module sent for from another station.
struct FetchRemoteModule {
    Text event;
    std::int64_t ServerId;  // ends in a small d, unlike ShipID
    Text Ship;
    // ShipID and ServerId are both int64 but separate keys; the record keeps each exactly as
    // spelled.
    std::int64_t ShipID;
    std::int64_t StorageSlot;
    Text StoredItem;
    std::optional<Text> StoredItem_Localised;
    Timestamp timestamp;
    // TransferCost and TransferTime are whole numbers held as int64.
    std::int64_t TransferCost;
    std::int64_t TransferTime;
};
VELK_RECORD(FetchRemoteModule, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ServerId),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(StorageSlot),
    VELK_REQUIRED(StoredItem),
    VELK_OPTIONAL(StoredItem_Localised),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TransferCost),
    VELK_REQUIRED(TransferTime))
VELK_EVENT_RECORD(FetchRemoteModule)

}  // namespace velk_core::schema2::fetch_remote_module
