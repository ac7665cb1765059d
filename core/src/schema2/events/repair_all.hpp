/*
 * Maps the RepairAll event to a strict record holding only a required integer Cost and a timestamp
 * beside the event name.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::repair_all {

// Everything repaired at once.
struct RepairAll {
    std::int64_t Cost;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(RepairAll, strict,
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(RepairAll)

}  // namespace velk_core::schema2::repair_all
