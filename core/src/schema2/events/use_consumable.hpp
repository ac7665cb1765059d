/*
 * Declares the UseConsumable event record, whose Name, Type and timestamp are required and whose
 * localised name may be absent, and registers it as an event.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::use_consumable {

// One consumable used.
struct UseConsumable {
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    Timestamp timestamp;
    Text Type;
};
VELK_RECORD(UseConsumable, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(UseConsumable)

}  // namespace velk_core::schema2::use_consumable
