#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::cockpit_breached {

// The cockpit canopy broke.
// Lenient: whatever else the game puts in the entry is skipped unread.
struct CockpitBreached {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(CockpitBreached, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CockpitBreached)

}  // namespace velk_core::schema2::cockpit_breached
