#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::systems_shutdown {

// The ship's systems were shut down.
// Lenient: whatever else the game puts in the entry is skipped unread.
struct SystemsShutdown {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(SystemsShutdown, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SystemsShutdown)

}  // namespace velk_core::schema2::systems_shutdown
