#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::technology_broker {

// A commodity handed over to the broker.
struct CommoditiesItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(CommoditiesItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// An item that the deal unlocked.
struct ItemsUnlockedItem {
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(ItemsUnlockedItem, strict,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// A material handed over to the broker; `Category` is free text.
struct MaterialsItem {
    Text Category;
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(MaterialsItem, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// A deal at a technology broker.
struct TechnologyBroker {
    Text BrokerType;
    std::vector<CommoditiesItem> Commodities;
    Text event;
    std::vector<ItemsUnlockedItem> ItemsUnlocked;
    std::int64_t MarketID;
    std::vector<MaterialsItem> Materials;
    Timestamp timestamp;
};
VELK_RECORD(TechnologyBroker, strict,
    VELK_REQUIRED(BrokerType),
    VELK_REQUIRED(Commodities),
    VELK_EVENT_NAME,
    VELK_REQUIRED(ItemsUnlocked),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Materials),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(TechnologyBroker)

}  // namespace velk_core::schema2::technology_broker
