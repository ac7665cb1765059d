#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shutdown {

// The game shuts down. Lenient: whatever else the game puts in the entry
// is skipped unread.
struct Shutdown {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(Shutdown, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Shutdown)

}  // namespace velk_core::schema2::shutdown
