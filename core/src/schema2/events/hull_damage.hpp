#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::hull_damage {

// The hull of the ship or of a fighter was damaged.
struct HullDamage {
    Text event;
    std::optional<bool> Fighter;
    double Health;
    bool PlayerPilot;
    Timestamp timestamp;
};
VELK_RECORD(HullDamage, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Fighter),
    VELK_REQUIRED(Health),
    VELK_REQUIRED(PlayerPilot),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(HullDamage)

}  // namespace velk_core::schema2::hull_damage
