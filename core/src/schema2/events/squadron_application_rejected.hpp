/*
 * Declares the strictly bound SquadronApplicationRejected event record, laid out member for member
 * like SquadronApplicationApproved.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::squadron_application_rejected {

// An application to a squadron rejected.
struct SquadronApplicationRejected {
    Text event;
    // SquadronID is a required 64-bit integer, just as it is in the approval record.
    std::int64_t SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(SquadronApplicationRejected, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SquadronApplicationRejected)

}  // namespace velk_core::schema2::squadron_application_rejected
