/*
 * Declares the strictly bound SquadronDemotion event record. The numeric ranks and SquadronName
 * are required, while the rank names and SquadronID are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::squadron_demotion {

// A fall in squadron rank.
struct SquadronDemotion {
    Text event;
    // NewRank and OldRank are integers, and nothing here checks that NewRank is below OldRank.
    std::int64_t NewRank;
    // Each rank name and its localised form are bound separately, so either may arrive without the
    // other.
    std::optional<Text> NewRankName;
    std::optional<Text> NewRankName_Localised;
    std::int64_t OldRank;
    std::optional<Text> OldRankName;
    std::optional<Text> OldRankName_Localised;
    std::optional<std::int64_t> SquadronID;
    Text SquadronName;
    Timestamp timestamp;
};
VELK_RECORD(SquadronDemotion, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(NewRank),
    VELK_OPTIONAL(NewRankName),
    VELK_OPTIONAL(NewRankName_Localised),
    VELK_REQUIRED(OldRank),
    VELK_OPTIONAL(OldRankName),
    VELK_OPTIONAL(OldRankName_Localised),
    VELK_OPTIONAL(SquadronID),
    VELK_REQUIRED(SquadronName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SquadronDemotion)

}  // namespace velk_core::schema2::squadron_demotion
