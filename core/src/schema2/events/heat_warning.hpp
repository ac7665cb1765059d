#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::heat_warning {

// The ship's heat passed the warning level.
// Lenient: whatever else the game puts in the entry is skipped unread.
struct HeatWarning {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(HeatWarning, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(HeatWarning)

}  // namespace velk_core::schema2::heat_warning
