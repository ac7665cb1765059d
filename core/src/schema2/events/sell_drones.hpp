#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::sell_drones {

// Limpet drones sold back; unlike a market sale it names no market.
struct SellDrones {
    std::int64_t Count;
    Text event;
    std::int64_t SellPrice;
    Timestamp timestamp;
    std::int64_t TotalSale;
    Text Type;
};
VELK_RECORD(SellDrones, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(SellPrice),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalSale),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(SellDrones)

}  // namespace velk_core::schema2::sell_drones
