/*
 * Declares the NavBeaconScan record and registers it strictly, with every field required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::nav_beacon_scan {

// A nav beacon's scan of its system.
struct NavBeaconScan {
    Text event;
    std::int64_t NumBodies;
    // SystemAddress is an int64, as in RouteItem and InfluenceItem.
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(NavBeaconScan, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(NumBodies),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(NavBeaconScan)

}  // namespace velk_core::schema2::nav_beacon_scan
