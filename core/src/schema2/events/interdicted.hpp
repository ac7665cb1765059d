/*
 * Declares the Interdicted journal entry as a strict event record. Only IsPlayer, Submitted, the
 * event name and the timestamp must be present, and every other field may be missing.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::interdicted {

// The commander was interdicted by someone else.
struct Interdicted {
    std::optional<std::int64_t> CombatRank;
    Text event;
    std::optional<Text> Faction;
    std::optional<Text> Interdictor;
    std::optional<Text> Interdictor_Localised;
    // Required, unlike the optional IsThargoid beside it.
    bool IsPlayer;
    std::optional<bool> IsThargoid;
    std::optional<Text> Power;
    bool Submitted;
    Timestamp timestamp;
};
VELK_RECORD(Interdicted, strict,
    VELK_OPTIONAL(CombatRank),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Faction),
    VELK_OPTIONAL(Interdictor),
    VELK_OPTIONAL(Interdictor_Localised),
    VELK_REQUIRED(IsPlayer),
    VELK_OPTIONAL(IsThargoid),
    VELK_OPTIONAL(Power),
    VELK_REQUIRED(Submitted),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Interdicted)

}  // namespace velk_core::schema2::interdicted
