#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::invited_to_squadron {

// An invitation into a squadron; the game does not always name its identifier.
struct InvitedToSquadron {
    Text event;
    std::optional<std::int64_t> SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(InvitedToSquadron, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(InvitedToSquadron)

}  // namespace velk_core::schema2::invited_to_squadron
