/*
 * Declares DropshipDeploy, whose every key is listed as required (event through VELK_EVENT_NAME),
 * so no member is std::optional.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::dropship_deploy {

// The dropship set the commander down.
struct DropshipDeploy {
    Text Body;
    std::int64_t BodyID;
    Text event;
    // OnPlanet and OnStation are separate flags; nothing here ties one to the other.
    bool OnPlanet;
    bool OnStation;
    Text StarSystem;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(DropshipDeploy, strict,
    VELK_REQUIRED(Body),
    VELK_REQUIRED(BodyID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(OnPlanet),
    VELK_REQUIRED(OnStation),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DropshipDeploy)

}  // namespace velk_core::schema2::dropship_deploy
