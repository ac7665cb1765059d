/*
 * Maps a CommunityGoalJoin journal entry onto a strict record that names the goal by its numeric
 * CGID, its Name and its System.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::community_goal_join {

// A community goal joined.
struct CommunityGoalJoin {
    std::int64_t CGID;
    Text event;
    Text Name;
    Text System;
    Timestamp timestamp;
};
// All keys are required, and the entries follow the member order.
VELK_RECORD(CommunityGoalJoin, strict,
    VELK_REQUIRED(CGID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CommunityGoalJoin)

}  // namespace velk_core::schema2::community_goal_join
