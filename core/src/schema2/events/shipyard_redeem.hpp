/*
 * Declares the strictly bound ShipyardRedeem event record, in which only ShipType_Localised is
 * optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard_redeem {

// A ship redeemed from a bundle.
struct ShipyardRedeem {
    // BundleID is a required 64-bit integer, and the record carries no ship id, unlike
    // ShipRedeemed with its NewShipID.
    std::int64_t BundleID;
    Text event;
    std::int64_t MarketID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ShipyardRedeem, strict,
    VELK_REQUIRED(BundleID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipyardRedeem)

}  // namespace velk_core::schema2::shipyard_redeem
