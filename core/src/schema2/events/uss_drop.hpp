/*
 * Declares the USSDrop event record: the signal source's threat and type, with an optional
 * localised type, bound to their JSON keys and registered as a strict event.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::uss_drop {

// The ship dropped into an unidentified signal source.
struct USSDrop {
    Text event;
    Timestamp timestamp;
    std::int64_t USSThreat;
    Text USSType;
    std::optional<Text> USSType_Localised;
};
VELK_RECORD(USSDrop, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(USSThreat),
    VELK_REQUIRED(USSType),
    VELK_OPTIONAL(USSType_Localised))
VELK_EVENT_RECORD(USSDrop)

}  // namespace velk_core::schema2::uss_drop
