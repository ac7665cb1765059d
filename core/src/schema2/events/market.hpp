#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::market {

// One commodity of the price list. The lower-case `id` stands where its
// snake-case name sorts, between `DemandBracket` and `MeanPrice`.
struct ItemsItem {
    std::int64_t BuyPrice;
    Text Category;
    std::optional<Text> Category_Localised;
    bool Consumer;
    std::int64_t Demand;
    std::int64_t DemandBracket;
    std::int64_t id;
    std::int64_t MeanPrice;
    Text Name;
    std::optional<Text> Name_Localised;
    bool Producer;
    bool Rare;
    std::int64_t SellPrice;
    std::int64_t Stock;
    std::int64_t StockBracket;
};
VELK_RECORD(ItemsItem, strict,
    VELK_REQUIRED(BuyPrice),
    VELK_REQUIRED(Category),
    VELK_OPTIONAL(Category_Localised),
    VELK_REQUIRED(Consumer),
    VELK_REQUIRED(Demand),
    VELK_REQUIRED(DemandBracket),
    VELK_REQUIRED(id),
    VELK_REQUIRED(MeanPrice),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Producer),
    VELK_REQUIRED(Rare),
    VELK_REQUIRED(SellPrice),
    VELK_REQUIRED(Stock),
    VELK_REQUIRED(StockBracket))

// A station's market, from a journal line or from "Market.json". `Items` may
// be left out; that reads as an empty price list.
struct Market {
    std::optional<Text> CarrierDockingAccess;
    Text event;
    std::vector<ItemsItem> Items;
    std::int64_t MarketID;
    Text StarSystem;
    Text StationName;
    std::optional<Text> StationName_Localised;
    Text StationType;
    Timestamp timestamp;
};
VELK_RECORD(Market, strict,
    VELK_OPTIONAL(CarrierDockingAccess),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Items),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(StationName),
    VELK_OPTIONAL(StationName_Localised),
    VELK_REQUIRED(StationType),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Market)

}  // namespace velk_core::schema2::market
