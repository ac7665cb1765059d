#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::scanned {

// The ship was scanned by someone else.
struct Scanned {
    Text event;
    Text ScanType;
    Timestamp timestamp;
};
VELK_RECORD(Scanned, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ScanType),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Scanned)

}  // namespace velk_core::schema2::scanned
