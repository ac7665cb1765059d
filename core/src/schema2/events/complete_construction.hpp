#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::complete_construction {

// A construction completed. Only the time is kept: every other key
// of the entry is skipped unread.
struct CompleteConstruction {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(CompleteConstruction, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CompleteConstruction)

}  // namespace velk_core::schema2::complete_construction
