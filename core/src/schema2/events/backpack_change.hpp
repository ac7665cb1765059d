#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::backpack_change {

// One item entering or leaving the backpack; the element of both lists.
struct ChangeEntry {
    std::int64_t Count;
    std::optional<std::int64_t> MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
    Text Type;
};
VELK_RECORD(ChangeEntry, strict,
    VELK_REQUIRED(Count),
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID),
    VELK_REQUIRED(Type))

// What entered and left the backpack. A missing list reads as empty.
struct BackpackChange {
    std::vector<ChangeEntry> Added;
    Text event;
    std::vector<ChangeEntry> Removed;
    Timestamp timestamp;
};
VELK_RECORD(BackpackChange, strict,
    VELK_OPTIONAL(Added),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Removed),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(BackpackChange)

}  // namespace velk_core::schema2::backpack_change
