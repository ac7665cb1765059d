#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::outfitting {

// One module on offer, with its price.
struct ItemsItem {
    std::int64_t BuyPrice;
    std::int64_t id;
    Text Name;
};
VELK_RECORD(ItemsItem, strict,
    VELK_REQUIRED(BuyPrice),
    VELK_REQUIRED(id),
    VELK_REQUIRED(Name))

// A station's outfitting list, from a journal line or from "Outfitting.json".
struct Outfitting {
    Text event;
    std::optional<bool> Horizons;
    std::vector<ItemsItem> Items;
    std::int64_t MarketID;
    Text StarSystem;
    Text StationName;
    Timestamp timestamp;
};
VELK_RECORD(Outfitting, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Horizons),
    VELK_OPTIONAL(Items),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(StationName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Outfitting)

}  // namespace velk_core::schema2::outfitting
