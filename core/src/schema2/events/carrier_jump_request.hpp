#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_jump_request {

// A fleet carrier jump requested. `callsign` is never read: it stays empty
// until the journal fills it from the carrier's latest statistics, and it
// is written right after `CarrierID`.
struct CarrierJumpRequest {
    std::optional<Text> Body;
    std::int64_t BodyID;
    std::int64_t CarrierID;
    Text callsign;
    std::optional<Text> CarrierType;
    std::optional<Timestamp> DepartureTime;
    Text event;
    std::int64_t SystemAddress;
    Text SystemName;
    Timestamp timestamp;
};
VELK_RECORD(CarrierJumpRequest, strict,
    VELK_OPTIONAL(Body),
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(CarrierID),
    VELK_CALLSIGN,
    VELK_OPTIONAL(CarrierType),
    VELK_OPTIONAL(DepartureTime),
    VELK_EVENT_NAME,
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(SystemName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierJumpRequest)

}  // namespace velk_core::schema2::carrier_jump_request
