/*
 * Declares the KickCrewMember journal entry as a strict event record with the removed member's
 * name and a required OnCrime flag.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::kick_crew_member {

// The commander removed a member from their crew.
struct KickCrewMember {
    Text Crew;
    Text event;
    bool OnCrime;
    // Optional, unlike OnCrime, so an absent flag stays empty.
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(KickCrewMember, strict,
    VELK_REQUIRED(Crew),
    VELK_EVENT_NAME,
    VELK_REQUIRED(OnCrime),
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(KickCrewMember)

}  // namespace velk_core::schema2::kick_crew_member
