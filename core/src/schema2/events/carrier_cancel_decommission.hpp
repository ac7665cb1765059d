/*
 * Holds the decommission-cancel entry: a required carrier ID and timestamp, an optional carrier
 * type, and the event name.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_cancel_decommission {

// The carrier's decommissioning called off.
struct CarrierCancelDecommission {
    std::int64_t CarrierID;
    // Optional, so check that it holds a value before use.
    std::optional<Text> CarrierType;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(CarrierCancelDecommission, strict,
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierCancelDecommission)

}  // namespace velk_core::schema2::carrier_cancel_decommission
