#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard_swap {

// A stored ship taken out; the current one is stored in its place.
struct ShipyardSwap {
    Text event;
    std::int64_t MarketID;
    std::int64_t ShipID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    Text StoreOldShip;
    std::int64_t StoreShipID;
    Timestamp timestamp;
};
VELK_RECORD(ShipyardSwap, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_REQUIRED(StoreOldShip),
    VELK_REQUIRED(StoreShipID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipyardSwap)

}  // namespace velk_core::schema2::shipyard_swap
