/*
 * Declares the HeatDamage journal entry as a strict event record whose integer ID may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::heat_damage {

// The ship takes damage from overheating.
struct HeatDamage {
    Text event;
    // Left empty when the entry carries no ID.
    std::optional<std::int64_t> ID;
    Timestamp timestamp;
};
VELK_RECORD(HeatDamage, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(ID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(HeatDamage)

}  // namespace velk_core::schema2::heat_damage
