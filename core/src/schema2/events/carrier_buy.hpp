/*
 * Maps the carrier-purchase entry onto a strict record in which every key except `CarrierType` is
 * required, with `event` bound by the event-name macro.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_buy {

// A fleet carrier bought; the journal takes its `Price` off the credits.
struct CarrierBuy {
    // Held as an integer ID, while `Location` is kept as text.
    std::int64_t BoughtAtMarket;
    Text Callsign;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text event;
    Text Location;
    // Whole credits, as a signed 64-bit integer.
    std::int64_t Price;
    std::int64_t SystemAddress;
    Timestamp timestamp;
    Text Variant;
};
VELK_RECORD(CarrierBuy, strict,
    VELK_REQUIRED(BoughtAtMarket),
    VELK_REQUIRED(Callsign),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Location),
    VELK_REQUIRED(Price),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Variant))
VELK_EVENT_RECORD(CarrierBuy)

}  // namespace velk_core::schema2::carrier_buy
