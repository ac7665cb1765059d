/*
 * Declares the KickedFromSquadron journal entry as a strict event record that always names the
 * squadron.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::kicked_from_squadron {

// The commander was removed from a squadron.
struct KickedFromSquadron {
    Text event;
    // May be absent, and SquadronName is then the only identifying field.
    std::optional<std::int64_t> SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(KickedFromSquadron, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(KickedFromSquadron)

}  // namespace velk_core::schema2::kicked_from_squadron
