/*
 * Declares the ScanBaryCentre record and binds every member as required through a strict
 * VELK_RECORD, then registers it with VELK_EVENT_RECORD.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::scan_bary_centre {

// A barycentre of a system and its orbit.
struct ScanBaryCentre {
    // The orbital values are plain doubles, and nothing here checks their units or ranges.
    double AscendingNode;
    std::int64_t BodyID;
    double Eccentricity;
    Text event;
    double MeanAnomaly;
    double OrbitalInclination;
    double OrbitalPeriod;
    double Periapsis;
    double SemiMajorAxis;
    Text StarSystem;
    // SystemAddress and BodyID are 64-bit integers, not text.
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
// The binding list follows the members' case-insensitive alphabetical order, and VELK_EVENT_NAME
// takes the place of event.
VELK_RECORD(ScanBaryCentre, strict,
    VELK_REQUIRED(AscendingNode),
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(Eccentricity),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MeanAnomaly),
    VELK_REQUIRED(OrbitalInclination),
    VELK_REQUIRED(OrbitalPeriod),
    VELK_REQUIRED(Periapsis),
    VELK_REQUIRED(SemiMajorAxis),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ScanBaryCentre)

}  // namespace velk_core::schema2::scan_bary_centre
