#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::asteroid_cracked {

// An asteroid was cracked open near the named body.
struct AsteroidCracked {
    Text Body;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(AsteroidCracked, strict,
    VELK_REQUIRED(Body),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(AsteroidCracked)

}  // namespace velk_core::schema2::asteroid_cracked
