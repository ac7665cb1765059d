/*
 * Declares the DropItems record and lists its keys for VELK_RECORD in member order; Count, Name,
 * OwnerID, Type and timestamp are required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::drop_items {

// Items put down on foot.
struct DropItems {
    std::int64_t Count;
    Text event;
    // MissionID and Name_Localised are std::optional, so check has_value before reading either.
    std::optional<std::int64_t> MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
    Timestamp timestamp;
    Text Type;
};
VELK_RECORD(DropItems, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(DropItems)

}  // namespace velk_core::schema2::drop_items
