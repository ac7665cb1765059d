/*
 * Maps the QuitACrew event to a strict record. Telepresence is an optional bool, so absent, true
 * and false remain three distinct states.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::quit_a_crew {

// The commander left another commander's crew.
struct QuitACrew {
    Text Captain;
    Text event;
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(QuitACrew, strict,
    VELK_REQUIRED(Captain),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(QuitACrew)

}  // namespace velk_core::schema2::quit_a_crew
