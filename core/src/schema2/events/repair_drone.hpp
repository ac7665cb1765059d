#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::repair_drone {

// What a repair drone mended; an amount left out is not zero.
struct RepairDrone {
    std::optional<double> CockpitRepaired;
    std::optional<double> CorrosionRepaired;
    Text event;
    std::optional<double> HullRepaired;
    Timestamp timestamp;
};
VELK_RECORD(RepairDrone, strict,
    VELK_OPTIONAL(CockpitRepaired),
    VELK_OPTIONAL(CorrosionRepaired),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(HullRepaired),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(RepairDrone)

}  // namespace velk_core::schema2::repair_drone
