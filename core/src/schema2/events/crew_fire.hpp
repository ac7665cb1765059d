/*
 * Maps a CrewFire journal entry onto a strict record that identifies the dismissed member by
 * numeric CrewID and by Name.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_fire {

// A hired crew member dismissed.
struct CrewFire {
    std::int64_t CrewID;
    Text event;
    Text Name;
    Timestamp timestamp;
};
// All keys are required, and event goes through VELK_EVENT_NAME.
VELK_RECORD(CrewFire, strict,
    VELK_REQUIRED(CrewID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewFire)

}  // namespace velk_core::schema2::crew_fire
