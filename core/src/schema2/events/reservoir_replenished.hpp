#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::reservoir_replenished {

// The FSD's reservoir was topped up from the main tank.
struct ReservoirReplenished {
    Text event;
    double FuelMain;
    double FuelReservoir;
    Timestamp timestamp;
};
VELK_RECORD(ReservoirReplenished, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FuelMain),
    VELK_REQUIRED(FuelReservoir),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ReservoirReplenished)

}  // namespace velk_core::schema2::reservoir_replenished
