#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_decommission {

// The carrier's decommissioning ordered. `ScrapTime` is a plain number the
// game gives, kept as it is, not a date-time.
struct CarrierDecommission {
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text event;
    std::int64_t ScrapRefund;
    std::int64_t ScrapTime;
    Timestamp timestamp;
};
VELK_RECORD(CarrierDecommission, strict,
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(ScrapRefund),
    VELK_REQUIRED(ScrapTime),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierDecommission)

}  // namespace velk_core::schema2::carrier_decommission
