/*
 * Maps a system-claim journal entry onto a strict ColonisationSystemClaim record, which names the
 * system twice: as StarSystem text and as the numeric SystemAddress.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::colonisation_system_claim {

// A star system claimed for colonisation.
struct ColonisationSystemClaim {
    Text event;
    Text StarSystem;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
// Entries follow the member order, and event is read through VELK_EVENT_NAME.
VELK_RECORD(ColonisationSystemClaim, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ColonisationSystemClaim)

}  // namespace velk_core::schema2::colonisation_system_claim
