#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::collect_cargo {

// One unit of a commodity scooped up.
struct CollectCargo {
    Text event;
    std::optional<std::int64_t> MissionID;
    bool Stolen;  // a flag here, unlike the count of a cargo stack
    Timestamp timestamp;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(CollectCargo, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Stolen),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(CollectCargo)

}  // namespace velk_core::schema2::collect_cargo
