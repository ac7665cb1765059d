/*
 * Declares the StartJump event record and registers its members with VELK_RECORD in member order.
 * Only JumpType and timestamp are required; the star class, system name, SystemAddress and Taxi
 * flag are optional, so a jump that names no destination still reads.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::start_jump {

// A jump starts; for a hyperspace jump it names the destination.
struct StartJump {
    Text event;
    Text JumpType;
    std::optional<Text> StarClass;
    std::optional<Text> StarSystem;
    std::optional<std::int64_t> SystemAddress;
    std::optional<bool> Taxi;
    Timestamp timestamp;
};
VELK_RECORD(StartJump, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(JumpType),
    VELK_OPTIONAL(StarClass),
    VELK_OPTIONAL(StarSystem),
    VELK_OPTIONAL(SystemAddress),
    VELK_OPTIONAL(Taxi),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(StartJump)

}  // namespace velk_core::schema2::start_jump
