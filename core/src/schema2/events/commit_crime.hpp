/*
 * Maps a CommitCrime journal entry onto a strict record. Its penalty may arrive as a Fine, a
 * Bounty or neither, because both are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::commit_crime {

// A crime the commander committed, with its fine or bounty.
struct CommitCrime {
    // This is declared optional, as Fine is, so the record requires neither of the two penalty
    // amounts.
    std::optional<std::int64_t> Bounty;
    Text CrimeType;
    Text event;
    Text Faction;
    std::optional<std::int64_t> Fine;
    Timestamp timestamp;
    // Victim and Victim_Localised are each listed optional on their own, so either one may be
    // present without the other.
    std::optional<Text> Victim;
    std::optional<Text> Victim_Localised;
};
VELK_RECORD(CommitCrime, strict,
    VELK_OPTIONAL(Bounty),
    VELK_REQUIRED(CrimeType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Faction),
    VELK_OPTIONAL(Fine),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Victim),
    VELK_OPTIONAL(Victim_Localised))
VELK_EVENT_RECORD(CommitCrime)

}  // namespace velk_core::schema2::commit_crime
