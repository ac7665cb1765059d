/*
 * Maps a CrimeVictim journal entry onto a strict record. It has the same optional Fine and Bounty
 * pair as CommitCrime, and an Offender in place of the victim.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crime_victim {

// A crime committed against the commander.
struct CrimeVictim {
    // Bounty and Fine are each optional, so an entry may carry either one, both or neither.
    std::optional<std::int64_t> Bounty;
    Text CrimeType;
    Text event;
    std::optional<std::int64_t> Fine;
    Text Offender;
    // This is optional, whereas Offender itself is required, so a record can hold the raw name
    // without its localised form.
    std::optional<Text> Offender_Localised;
    Timestamp timestamp;
};
VELK_RECORD(CrimeVictim, strict,
    VELK_OPTIONAL(Bounty),
    VELK_REQUIRED(CrimeType),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Fine),
    VELK_REQUIRED(Offender),
    VELK_OPTIONAL(Offender_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrimeVictim)

}  // namespace velk_core::schema2::crime_victim
