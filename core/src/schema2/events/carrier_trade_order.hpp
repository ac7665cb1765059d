#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_trade_order {

// A trade order at the carrier's market. The order members are independent:
// any of `PurchaseOrder`, `SaleOrder`, `Price` and `CancelTrade` may come.
struct CarrierTradeOrder {
    bool BlackMarket;
    std::optional<bool> CancelTrade;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text Commodity;
    std::optional<Text> Commodity_Localised;
    Text event;
    std::optional<std::int64_t> Price;
    std::optional<std::int64_t> PurchaseOrder;
    std::optional<std::int64_t> SaleOrder;
    Timestamp timestamp;
};
VELK_RECORD(CarrierTradeOrder, strict,
    VELK_REQUIRED(BlackMarket),
    VELK_OPTIONAL(CancelTrade),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_REQUIRED(Commodity),
    VELK_OPTIONAL(Commodity_Localised),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Price),
    VELK_OPTIONAL(PurchaseOrder),
    VELK_OPTIONAL(SaleOrder),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierTradeOrder)

}  // namespace velk_core::schema2::carrier_trade_order
