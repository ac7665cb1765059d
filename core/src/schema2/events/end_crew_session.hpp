#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::end_crew_session {

// The commander ended the multicrew session on their ship.
struct EndCrewSession {
    Text event;
    bool OnCrime;
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(EndCrewSession, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(OnCrime),
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(EndCrewSession)

}  // namespace velk_core::schema2::end_crew_session
