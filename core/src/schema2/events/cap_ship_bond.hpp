/*
 * Maps the combat-bond entry onto a strict record in which every key except the event name is
 * listed as required.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::cap_ship_bond {

// A combat bond for fighting a capital ship.
struct CapShipBond {
    Text AwardingFaction;
    Text event;
    std::int64_t Reward;
    Timestamp timestamp;
    Text VictimFaction;
};
// Keys are listed in the same order as the struct's members.
VELK_RECORD(CapShipBond, strict,
    VELK_REQUIRED(AwardingFaction),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Reward),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(VictimFaction))
VELK_EVENT_RECORD(CapShipBond)

}  // namespace velk_core::schema2::cap_ship_bond
