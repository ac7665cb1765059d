#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::launch_srv {

// A surface vehicle was launched from the ship.
struct LaunchSRV {
    std::string event;
    std::int64_t ID;
    std::string Loadout;
    bool PlayerControlled;
    std::optional<std::string> SRVType;
    std::optional<std::string> SRVType_Localised;
    Timestamp timestamp;
};
VELK_RECORD(LaunchSRV, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ID),
    VELK_REQUIRED(Loadout),
    VELK_REQUIRED(PlayerControlled),
    VELK_OPTIONAL(SRVType),
    VELK_OPTIONAL(SRVType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(LaunchSRV)

}  // namespace velk_core::schema2::launch_srv
