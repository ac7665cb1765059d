/*
 * Declares the strictly bound ShipyardTransfer event record; ShipType_Localised is its only
 * optional member.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard_transfer {

// A stored ship sent for from another station.
struct ShipyardTransfer {
    // Distance is a double, while TransferPrice and TransferTime are 64-bit integers, and no unit
    // is fixed here.
    double Distance;
    Text event;
    std::int64_t MarketID;
    std::int64_t ShipID;
    // ShipMarketID is required here, unlike in ShipyardSell, and sits beside MarketID as a second
    // market id.
    std::int64_t ShipMarketID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    Text System;
    Timestamp timestamp;
    std::int64_t TransferPrice;
    std::int64_t TransferTime;
};
VELK_RECORD(ShipyardTransfer, strict,
    VELK_REQUIRED(Distance),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(ShipMarketID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_REQUIRED(System),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TransferPrice),
    VELK_REQUIRED(TransferTime))
VELK_EVENT_RECORD(ShipyardTransfer)

}  // namespace velk_core::schema2::shipyard_transfer
