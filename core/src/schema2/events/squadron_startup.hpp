/*
 * Declares the SquadronStartup event record and registers each member with VELK_RECORD in member
 * order. CurrentRank, SquadronName and timestamp are required, while both rank names and the int64
 * SquadronID are optional, so an event without an id still reads; the event member comes from
 * VELK_EVENT_NAME.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::squadron_startup {

// The squadron and the rank held in it, at start-up.
struct SquadronStartup {
    std::int64_t CurrentRank;
    std::optional<Text> CurrentRankName;
    std::optional<Text> CurrentRankName_Localised;
    Text event;
    std::optional<std::int64_t> SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(SquadronStartup, strict,
    VELK_REQUIRED(CurrentRank),
    VELK_OPTIONAL(CurrentRankName),
    VELK_OPTIONAL(CurrentRankName_Localised),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SquadronStartup)

}  // namespace velk_core::schema2::squadron_startup
