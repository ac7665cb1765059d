/*
 * Declares the Interdiction journal entry as a strict event record in which the target's name,
 * IsPlayer and Success are required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::interdiction {

// The commander interdicted another ship.
struct Interdiction {
    std::optional<std::int64_t> CombatRank;
    Text event;
    std::optional<Text> Faction;
    // The target's name, required, with its display form kept apart.
    Text Interdicted;
    std::optional<Text> Interdicted_Localised;
    bool IsPlayer;
    std::optional<Text> Power;
    // Optional here, though the Interdicted entry requires its own Submitted.
    std::optional<bool> Submitted;
    bool Success;
    Timestamp timestamp;
};
VELK_RECORD(Interdiction, strict,
    VELK_OPTIONAL(CombatRank),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Faction),
    VELK_REQUIRED(Interdicted),
    VELK_OPTIONAL(Interdicted_Localised),
    VELK_REQUIRED(IsPlayer),
    VELK_OPTIONAL(Power),
    VELK_OPTIONAL(Submitted),
    VELK_REQUIRED(Success),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Interdiction)

}  // namespace velk_core::schema2::interdiction
