/*
 * Maps the PowerplayCollect event to a strict record in which every key except Type_Localised is
 * required, and the event key is bound through VELK_EVENT_NAME rather than VELK_REQUIRED.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_collect {

// Power-play items collected.
struct PowerplayCollect {
    std::int64_t Count;
    Text event;
    Text Power;
    Timestamp timestamp;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(PowerplayCollect, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(PowerplayCollect)

}  // namespace velk_core::schema2::powerplay_collect
