#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::buy_micro_resources {

// One micro-resource of the list.
struct MicroResourcesItem {
    Text Category;
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(MicroResourcesItem, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// Micro-resources bought at a market. What was bought may stand as one
// micro-resource in the record itself, as a list, both or neither; nothing
// ties the two together.
struct BuyMicroResources {
    std::optional<Text> Category;
    std::optional<std::int64_t> Count;
    Text event;
    std::int64_t MarketID;
    std::vector<MicroResourcesItem> MicroResources;
    std::optional<Text> Name;
    std::optional<Text> Name_Localised;
    std::int64_t Price;
    Timestamp timestamp;
    std::optional<std::int64_t> TotalCount;
};
VELK_RECORD(BuyMicroResources, strict,
    VELK_OPTIONAL(Category),
    VELK_OPTIONAL(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(MicroResources),
    VELK_OPTIONAL(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Price),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(TotalCount))
VELK_EVENT_RECORD(BuyMicroResources)

}  // namespace velk_core::schema2::buy_micro_resources
