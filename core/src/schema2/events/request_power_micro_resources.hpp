/*
 * Maps the RequestPowerMicroResources event to a strict record. It holds a MarketID, a required
 * list of strict MicroResourcesItem entries, each with a category, count and name, and a
 * TotalCount, all required. The item type is declared first so the outer record can hold a vector
 * of it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::request_power_micro_resources {

// One micro-resource of the list.
struct MicroResourcesItem {
    Text Category;
    std::int64_t Count;
    Text Name;
    // Optional companion to Name; Name itself is still required.
    std::optional<Text> Name_Localised;
};
VELK_RECORD(MicroResourcesItem, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// Power micro-resources requested at a market.
struct RequestPowerMicroResources {
    Text event;
    std::int64_t MarketID;
    std::vector<MicroResourcesItem> MicroResources;
    Timestamp timestamp;
    std::int64_t TotalCount;
};
VELK_RECORD(RequestPowerMicroResources, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(MicroResources),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalCount))
VELK_EVENT_RECORD(RequestPowerMicroResources)

}  // namespace velk_core::schema2::request_power_micro_resources
