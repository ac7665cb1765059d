/*
 * Declares the record read for an approach-body event and declares its operations. Every member is
 * required, and the timestamp field is what the operations' timestamp function returns for this
 * event.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::approach_body {

// The ship approaches a body of the star system.
struct ApproachBody {
    Text Body;
    std::int64_t BodyID;
    Text event;
    Text StarSystem;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(ApproachBody, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(BodyID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ApproachBody)

}  // namespace velk_core::schema2::approach_body
