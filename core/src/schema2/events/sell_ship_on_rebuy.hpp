#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::sell_ship_on_rebuy {

// A stored ship sold to pay for a rebuy.
struct SellShipOnRebuy {
    Text event;
    std::int64_t SellShipId;  // ends in a small d, unlike ShipID elsewhere
    std::int64_t ShipPrice;
    Text ShipType;
    Text System;
    Timestamp timestamp;
};
VELK_RECORD(SellShipOnRebuy, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(SellShipId),
    VELK_REQUIRED(ShipPrice),
    VELK_REQUIRED(ShipType),
    VELK_REQUIRED(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SellShipOnRebuy)

}  // namespace velk_core::schema2::sell_ship_on_rebuy
