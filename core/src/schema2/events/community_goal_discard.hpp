/*
 * Maps a CommunityGoalDiscard journal entry onto a strict record that names the goal by its
 * numeric CGID, its Name and its System.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::community_goal_discard {

// A community goal discarded.
struct CommunityGoalDiscard {
    std::int64_t CGID;
    Text event;
    Text Name;
    Text System;
    Timestamp timestamp;
};
// Every key is required, and event is read through VELK_EVENT_NAME rather than VELK_REQUIRED.
VELK_RECORD(CommunityGoalDiscard, strict,
    VELK_REQUIRED(CGID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CommunityGoalDiscard)

}  // namespace velk_core::schema2::community_goal_discard
