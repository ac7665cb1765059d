#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::commander {

// Names the commander whose game the journal follows.
struct Commander {
    Text event;
    Text FID;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(Commander, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FID),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Commander)

}  // namespace velk_core::schema2::commander
