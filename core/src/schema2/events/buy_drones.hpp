#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::buy_drones {

// Limpet drones bought; unlike a market purchase it names no market.
struct BuyDrones {
    std::int64_t BuyPrice;
    std::int64_t Count;
    Text event;
    Timestamp timestamp;
    std::int64_t TotalCost;
    Text Type;
};
VELK_RECORD(BuyDrones, strict,
    VELK_REQUIRED(BuyPrice),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalCost),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(BuyDrones)

}  // namespace velk_core::schema2::buy_drones
