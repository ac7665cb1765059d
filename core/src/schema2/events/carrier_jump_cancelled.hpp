#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_jump_cancelled {

// A requested carrier jump called off. `callsign` is never read: it stays
// empty until the journal fills it, and it is written right after
// `CarrierID`.
struct CarrierJumpCancelled {
    std::int64_t CarrierID;
    Text callsign;
    std::optional<Text> CarrierType;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(CarrierJumpCancelled, strict,
    VELK_REQUIRED(CarrierID),
    VELK_CALLSIGN,
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierJumpCancelled)

}  // namespace velk_core::schema2::carrier_jump_cancelled
