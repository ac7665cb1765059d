/*
 * Declares the strictly bound SquadronApplicationApproved event record, in which every member is
 * required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::squadron_application_approved {

// An application to a squadron approved.
struct SquadronApplicationApproved {
    Text event;
    // SquadronID is required here, while SquadronCreated and SquadronDemotion hold it as optional.
    std::int64_t SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(SquadronApplicationApproved, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SquadronApplicationApproved)

}  // namespace velk_core::schema2::squadron_application_approved
