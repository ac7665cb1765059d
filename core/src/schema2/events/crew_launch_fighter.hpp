#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_launch_fighter {

// A crew member launched a fighter; unlike its neighbours it always says whether by telepresence.
struct CrewLaunchFighter {
    Text Crew;
    Text event;
    bool Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(CrewLaunchFighter, strict,
    VELK_REQUIRED(Crew),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewLaunchFighter)

}  // namespace velk_core::schema2::crew_launch_fighter
