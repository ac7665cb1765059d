/*
 * Maps a CrewMemberQuits journal entry onto a strict record that holds the departing commander's
 * name in Crew.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_member_quits {

// Another commander left the commander's crew.
struct CrewMemberQuits {
    Text Crew;
    Text event;
    // This flag is optional, as it is in CrewMemberJoins, so an entry without it still parses.
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(CrewMemberQuits, strict,
    VELK_REQUIRED(Crew),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewMemberQuits)

}  // namespace velk_core::schema2::crew_member_quits
