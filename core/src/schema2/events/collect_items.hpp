/*
 * Maps an on-foot item pickup to a strict record in which only the localised name is optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::collect_items {

// Items picked up on foot.
struct CollectItems {
    std::int64_t Count;
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
    // A flag, as in the scooped-cargo record, not the stolen count of a cargo stack.
    bool Stolen;
    Timestamp timestamp;
    Text Type;
};
VELK_RECORD(CollectItems, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID),
    VELK_REQUIRED(Stolen),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(CollectItems)

}  // namespace velk_core::schema2::collect_items
