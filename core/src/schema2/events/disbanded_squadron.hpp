/*
 * Maps a DisbandedSquadron journal entry onto a strict record, with the squadron always named and
 * its numeric ID optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::disbanded_squadron {

// A squadron disbanded.
struct DisbandedSquadron {
    Text event;
    // This ID is optional, whereas SquadronName is required, so an entry without the ID still
    // parses.
    std::optional<std::int64_t> SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(DisbandedSquadron, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DisbandedSquadron)

}  // namespace velk_core::schema2::disbanded_squadron
