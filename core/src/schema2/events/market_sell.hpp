#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::market_sell {

// Units of a commodity sold at a market. The three flags are given only
// where they apply, so each is optional on its own.
struct MarketSell {
    std::int64_t AvgPricePaid;
    std::optional<bool> BlackMarket;
    std::int64_t Count;
    Text event;
    std::optional<bool> IllegalGoods;
    std::int64_t MarketID;
    std::int64_t SellPrice;
    std::optional<bool> StolenGoods;
    Timestamp timestamp;
    std::int64_t TotalSale;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(MarketSell, strict,
    VELK_REQUIRED(AvgPricePaid),
    VELK_OPTIONAL(BlackMarket),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(IllegalGoods),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(SellPrice),
    VELK_OPTIONAL(StolenGoods),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalSale),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(MarketSell)

}  // namespace velk_core::schema2::market_sell
