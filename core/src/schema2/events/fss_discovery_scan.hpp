/*
 * Declares FSSDiscoveryScan; every key is required, and the two counts are kept apart from the
 * fractional Progress.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fss_discovery_scan {

// A full-spectrum discovery scan of a system and its progress.
struct FSSDiscoveryScan {
    std::int64_t BodyCount;
    Text event;
    std::int64_t NonBodyCount;
    // Progress is a double, unlike the two int64 counts beside it.
    double Progress;
    std::int64_t SystemAddress;
    Text SystemName;
    Timestamp timestamp;
};
VELK_RECORD(FSSDiscoveryScan, strict,
    VELK_REQUIRED(BodyCount),
    VELK_EVENT_NAME,
    VELK_REQUIRED(NonBodyCount),
    VELK_REQUIRED(Progress),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(SystemName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(FSSDiscoveryScan)

}  // namespace velk_core::schema2::fss_discovery_scan
