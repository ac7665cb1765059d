/*
 * Declares the MarketBuy journal entry, a commodity bought at a market, as a strict event record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::market_buy {

// Units of a commodity bought at a market.
struct MarketBuy {
    std::int64_t BuyPrice;
    std::int64_t Count;
    Text event;
    std::int64_t MarketID;
    Timestamp timestamp;
    // Read as given, and nothing here checks it against BuyPrice times Count (4 units at 250 would
    // be 1000).
    std::int64_t TotalCost;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(MarketBuy, strict,
    VELK_REQUIRED(BuyPrice),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalCost),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(MarketBuy)

}  // namespace velk_core::schema2::market_buy
