#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::resupply {

// Ship resupplied. Lenient: keys other than "timestamp" are skipped unread.
struct Resupply {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(Resupply, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Resupply)

}  // namespace velk_core::schema2::resupply
