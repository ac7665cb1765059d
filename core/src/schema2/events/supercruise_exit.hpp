/*
 * Declares the SupercruiseExit event record, naming the body and system where the ship left
 * supercruise, bound key by key to the entry's JSON.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::supercruise_exit {

// The ship left supercruise near a body.
struct SupercruiseExit {
    Text Body;
    std::int64_t BodyID;
    Text BodyType;
    Text event;
    std::optional<bool> Multicrew;
    Text StarSystem;
    std::int64_t SystemAddress;
    std::optional<bool> Taxi;
    Timestamp timestamp;
};
// Keys run in the struct's order, with the event name placed alphabetically among them.
VELK_RECORD(SupercruiseExit, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyType),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Multicrew),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_OPTIONAL(Taxi),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SupercruiseExit)

}  // namespace velk_core::schema2::supercruise_exit
