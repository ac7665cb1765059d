/*
 * Maps the SAAScanComplete event to a strict record keyed by SystemAddress and BodyID, with
 * ProbesUsed and EfficiencyTarget held as plain 64-bit integers. Every key is required, so a
 * comparison such as 5 probes against a target of 6 needs no presence check.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::saa_scan_complete {

// The surface mapping of one body is complete.
struct SAAScanComplete {
    std::int64_t BodyID;
    Text BodyName;
    std::int64_t EfficiencyTarget;
    Text event;
    std::int64_t ProbesUsed;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(SAAScanComplete, strict,
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyName),
    VELK_REQUIRED(EfficiencyTarget),
    VELK_EVENT_NAME,
    VELK_REQUIRED(ProbesUsed),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SAAScanComplete)

}  // namespace velk_core::schema2::saa_scan_complete
