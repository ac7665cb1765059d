/*
 * Maps the PVPKill event to a strict record that names the Victim and holds an integer CombatRank,
 * with every key required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::pvp_kill {

// The commander killed another player.
struct PVPKill {
    std::int64_t CombatRank;
    Text event;
    Timestamp timestamp;
    Text Victim;
};
VELK_RECORD(PVPKill, strict,
    VELK_REQUIRED(CombatRank),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Victim))
VELK_EVENT_RECORD(PVPKill)

}  // namespace velk_core::schema2::pvp_kill
