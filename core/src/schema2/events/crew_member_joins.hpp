/*
 * Maps a CrewMemberJoins journal entry onto a strict record that holds the joining commander's
 * name in Crew.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_member_joins {

// Another commander joined the commander's crew.
struct CrewMemberJoins {
    Text Crew;
    Text event;
    // This flag is optional here, whereas CrewLaunchFighter requires it, so an entry without it
    // still parses.
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(CrewMemberJoins, strict,
    VELK_REQUIRED(Crew),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewMemberJoins)

}  // namespace velk_core::schema2::crew_member_joins
