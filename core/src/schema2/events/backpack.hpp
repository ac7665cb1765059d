#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::backpack {

// The four lists hold alike-shaped items, but each is its own type so that
// an error names the list it came from ("struct DataItem").
struct ComponentsItem {
    std::int64_t Count;
    std::optional<std::int64_t> MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
};
VELK_RECORD(ComponentsItem, strict,
    VELK_REQUIRED(Count),
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID))

// Consumables carry no mission.
struct ConsumablesItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
};
VELK_RECORD(ConsumablesItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID))

struct DataItem {
    std::int64_t Count;
    std::optional<std::int64_t> MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
};
VELK_RECORD(DataItem, strict,
    VELK_REQUIRED(Count),
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID))

struct ItemsItem {
    std::int64_t Count;
    std::optional<std::int64_t> MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t OwnerID;
};
VELK_RECORD(ItemsItem, strict,
    VELK_REQUIRED(Count),
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(OwnerID))

// What the commander carries on foot, from a journal line or from
// "Backpack.json". A missing list reads as empty.
struct Backpack {
    std::vector<ComponentsItem> Components;
    std::vector<ConsumablesItem> Consumables;
    std::vector<DataItem> Data;
    Text event;
    std::vector<ItemsItem> Items;
    Timestamp timestamp;
};
VELK_RECORD(Backpack, strict,
    VELK_OPTIONAL(Components),
    VELK_OPTIONAL(Consumables),
    VELK_OPTIONAL(Data),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Items),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Backpack)

}  // namespace velk_core::schema2::backpack
