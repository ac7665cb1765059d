#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::repair {

// A repair: of one item, of a list of items, or of neither named.
struct Repair {
    std::int64_t Cost;
    Text event;
    std::optional<Text> Item;
    std::vector<Text> Items;
    Timestamp timestamp;
};
VELK_RECORD(Repair, strict,
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Item),
    VELK_OPTIONAL(Items),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Repair)

}  // namespace velk_core::schema2::repair
