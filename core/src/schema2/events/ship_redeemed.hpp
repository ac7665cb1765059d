/*
 * Declares the strictly bound ShipRedeemed event record; ShipType_Localised is its only optional
 * member.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::ship_redeemed {

// A redeemed ship delivered, with its new id.
struct ShipRedeemed {
    Text event;
    // NewShipID is a 64-bit integer, the same type that ShipID has in the other ship records.
    std::int64_t NewShipID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ShipRedeemed, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(NewShipID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipRedeemed)

}  // namespace velk_core::schema2::ship_redeemed
