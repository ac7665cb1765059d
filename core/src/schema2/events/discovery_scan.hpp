#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::discovery_scan {

// A discovery scan of a system and the bodies it found.
struct DiscoveryScan {
    std::int64_t Bodies;
    Text event;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(DiscoveryScan, strict,
    VELK_REQUIRED(Bodies),
    VELK_EVENT_NAME,
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DiscoveryScan)

}  // namespace velk_core::schema2::discovery_scan
