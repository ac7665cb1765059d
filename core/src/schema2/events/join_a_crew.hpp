/*
 * Declares the JoinACrew journal entry, a captain's name and an optional telepresence flag, as a
 * strict event record.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::join_a_crew {

// The commander joined another commander's crew.
struct JoinACrew {
    Text Captain;
    Text event;
    // Empty when the game leaves the flag out.
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(JoinACrew, strict,
    VELK_REQUIRED(Captain),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(JoinACrew)

}  // namespace velk_core::schema2::join_a_crew
