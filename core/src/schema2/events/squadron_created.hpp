/*
 * Declares the strictly bound SquadronCreated event record.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::squadron_created {

// A squadron created by the commander.
struct SquadronCreated {
    Text event;
    // SquadronID is optional here, unlike in the application records, so a created squadron may
    // arrive with only its name.
    std::optional<std::int64_t> SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(SquadronCreated, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SquadronCreated)

}  // namespace velk_core::schema2::squadron_created
