#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::transfer_micro_resources {

// One micro-resource moved, with the locker's count before and after.
// "Direction" is kept as the game wrote it.
struct TransfersItem {
    Text Category;
    Text Direction;
    std::int64_t LockerNewCount;
    std::int64_t LockerOldCount;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(TransfersItem, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Direction),
    VELK_REQUIRED(LockerNewCount),
    VELK_REQUIRED(LockerOldCount),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// Micro-resources moved between the ship locker and the backpack.
struct TransferMicroResources {
    Text event;
    Timestamp timestamp;
    std::vector<TransfersItem> Transfers;
};
VELK_RECORD(TransferMicroResources, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Transfers))
VELK_EVENT_RECORD(TransferMicroResources)

}  // namespace velk_core::schema2::transfer_micro_resources
