#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fc_materials {

// One material at the carrier's bar. The key "id" is lower-case.
struct ItemsItem {
    std::int64_t Demand;
    std::int64_t id;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t Price;
    std::int64_t Stock;
};
VELK_RECORD(ItemsItem, strict,
    VELK_REQUIRED(Demand),
    VELK_REQUIRED(id),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Price),
    VELK_REQUIRED(Stock))

// The materials offered at a fleet carrier, from a journal line or from
// "FCMaterials.json". `CarrierID` is a text here, unlike in every other
// carrier record.
struct FCMaterials {
    Text CarrierID;
    Text CarrierName;
    Text event;
    std::vector<ItemsItem> Items;
    std::int64_t MarketID;
    Timestamp timestamp;
};
VELK_RECORD(FCMaterials, strict,
    VELK_REQUIRED(CarrierID),
    VELK_REQUIRED(CarrierName),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Items),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(FCMaterials)

}  // namespace velk_core::schema2::fc_materials
