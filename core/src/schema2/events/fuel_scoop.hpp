#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fuel_scoop {

// Fuel scooped from a star, and the tank's new total.
struct FuelScoop {
    Text event;
    double Scooped;
    Timestamp timestamp;
    double Total;
};
VELK_RECORD(FuelScoop, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Scooped),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Total))
VELK_EVENT_RECORD(FuelScoop)

}  // namespace velk_core::schema2::fuel_scoop
