/*
 * Maps the RebootRepair event to a strict record whose required Modules key becomes a vector of
 * Text module names.
 */
#pragma once
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::reboot_repair {

// The modules that a reboot repaired.
struct RebootRepair {
    Text event;
    std::vector<Text> Modules;
    Timestamp timestamp;
};
VELK_RECORD(RebootRepair, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Modules),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(RebootRepair)

}  // namespace velk_core::schema2::reboot_repair
