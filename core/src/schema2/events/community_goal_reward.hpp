/*
 * Maps a CommunityGoalReward journal entry onto a strict record that pairs the goal's CGID, Name
 * and System with the credits it paid out.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::community_goal_reward {

// Credits paid out for a community goal.
struct CommunityGoalReward {
    std::int64_t CGID;
    Text event;
    Text Name;
    // The payout is held as a signed 64-bit count and is required, like every other key here.
    std::int64_t Reward;
    Text System;
    Timestamp timestamp;
};
VELK_RECORD(CommunityGoalReward, strict,
    VELK_REQUIRED(CGID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Reward),
    VELK_REQUIRED(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CommunityGoalReward)

}  // namespace velk_core::schema2::community_goal_reward
