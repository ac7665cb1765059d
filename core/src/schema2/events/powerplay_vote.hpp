/*
 * Maps the PowerplayVote event to a strict record in which System alone is optional. Power,
 * VoteToConsolidate, Votes and timestamp must all be present, with both vote counts held as 64-bit
 * integers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_vote {

// Votes cast for a power.
struct PowerplayVote {
    Text event;
    Text Power;
    std::optional<Text> System;
    Timestamp timestamp;
    std::int64_t VoteToConsolidate;
    std::int64_t Votes;
};
VELK_RECORD(PowerplayVote, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_OPTIONAL(System),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(VoteToConsolidate),
    VELK_REQUIRED(Votes))
VELK_EVENT_RECORD(PowerplayVote)

}  // namespace velk_core::schema2::powerplay_vote
