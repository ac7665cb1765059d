#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_location {

// Where a fleet carrier is. Names its system by "StarSystem", where the
// jump request says "SystemName".
struct CarrierLocation {
    std::int64_t BodyID;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text event;
    Text StarSystem;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(CarrierLocation, strict,
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierLocation)

}  // namespace velk_core::schema2::carrier_location
