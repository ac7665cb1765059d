#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::self_destruct {

// The commander destroyed their own ship.
// Lenient: whatever else the game puts in the entry is skipped unread.
struct SelfDestruct {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(SelfDestruct, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SelfDestruct)

}  // namespace velk_core::schema2::self_destruct
