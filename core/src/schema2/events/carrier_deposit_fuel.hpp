/*
 * Records a fuel deposit into the carrier as a strict record with a required amount, total,
 * carrier ID and timestamp.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_deposit_fuel {

// Fuel deposited into the carrier, and its new total.
struct CarrierDepositFuel {
    // `Amount` and `Total` are both whole numbers, and neither is derived from the other here.
    std::int64_t Amount;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text event;
    Timestamp timestamp;
    std::int64_t Total;
};
VELK_RECORD(CarrierDepositFuel, strict,
    VELK_REQUIRED(Amount),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Total))
VELK_EVENT_RECORD(CarrierDepositFuel)

}  // namespace velk_core::schema2::carrier_deposit_fuel
