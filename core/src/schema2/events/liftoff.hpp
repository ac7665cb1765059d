/*
 * Declares the Liftoff journal entry as a strict event record. Only PlayerControlled, the event
 * name and the timestamp are required, and every location detail is optional, so a record may
 * carry no place at all.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::liftoff {

// The ship lifted off from a surface.
struct Liftoff {
    std::optional<Text> Body;
    std::optional<std::int64_t> BodyID;
    Text event;
    // Latitude and Longitude are each optional on their own, so code reading one cannot assume the
    // other is set.
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::optional<bool> Multicrew;
    std::optional<Text> NearestDestination;
    std::optional<Text> NearestDestination_Localised;
    std::optional<bool> OnPlanet;
    std::optional<bool> OnStation;
    bool PlayerControlled;
    std::optional<Text> StarSystem;
    // An integer address, optional independently of StarSystem.
    std::optional<std::int64_t> SystemAddress;
    std::optional<bool> Taxi;
    Timestamp timestamp;
};
VELK_RECORD(Liftoff, strict,
    VELK_OPTIONAL(Body),
    VELK_OPTIONAL(BodyID),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Latitude),
    VELK_OPTIONAL(Longitude),
    VELK_OPTIONAL(Multicrew),
    VELK_OPTIONAL(NearestDestination),
    VELK_OPTIONAL(NearestDestination_Localised),
    VELK_OPTIONAL(OnPlanet),
    VELK_OPTIONAL(OnStation),
    VELK_REQUIRED(PlayerControlled),
    VELK_OPTIONAL(StarSystem),
    VELK_OPTIONAL(SystemAddress),
    VELK_OPTIONAL(Taxi),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Liftoff)

}  // namespace velk_core::schema2::liftoff
