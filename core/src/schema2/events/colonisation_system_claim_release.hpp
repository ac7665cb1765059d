/*
 * Maps a claim-release journal entry onto a strict ColonisationSystemClaimRelease record, which
 * names the system both as StarSystem text and as the numeric SystemAddress.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::colonisation_system_claim_release {

// A colonisation claim given up.
struct ColonisationSystemClaimRelease {
    Text event;
    Text StarSystem;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
// Every key is required, and the event member goes through VELK_EVENT_NAME.
VELK_RECORD(ColonisationSystemClaimRelease, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ColonisationSystemClaimRelease)

}  // namespace velk_core::schema2::colonisation_system_claim_release
