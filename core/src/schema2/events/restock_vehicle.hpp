/*
 * Maps the RestockVehicle event to a strict record. Cost, Count, Loadout and Type are required,
 * while ID and Type_Localised may be absent, so ID has to be checked before it is read.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::restock_vehicle {

// Vehicles restocked.
struct RestockVehicle {
    std::int64_t Cost;
    std::int64_t Count;
    Text event;
    std::optional<std::int64_t> ID;
    Text Loadout;
    Timestamp timestamp;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(RestockVehicle, strict,
    VELK_REQUIRED(Cost),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(ID),
    VELK_REQUIRED(Loadout),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(RestockVehicle)

}  // namespace velk_core::schema2::restock_vehicle
