#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::community_goal {

// The goal's top tier. Its "Bonus" is a text, unlike the goal's own.
struct TopTier {
    Text Bonus;
    Text Name;
};
VELK_RECORD(TopTier, strict,
    VELK_REQUIRED(Bonus),
    VELK_REQUIRED(Name))

// One community goal and the commander's part in it.
struct CurrentGoalsItem {
    std::optional<std::int64_t> Bonus;
    std::int64_t CGID;
    std::int64_t CurrentTotal;
    Timestamp Expiry;
    bool IsComplete;
    Text MarketName;
    std::int64_t NumContributors;
    std::int64_t PlayerContribution;
    std::optional<bool> PlayerInTopRank;
    std::int64_t PlayerPercentileBand;
    Text SystemName;
    std::optional<Text> TierReached;
    Text Title;
    std::optional<std::int64_t> TopRankSize;
    community_goal::TopTier TopTier;  // qualified: the member shares the type's name
};
VELK_RECORD(CurrentGoalsItem, strict,
    VELK_OPTIONAL(Bonus),
    VELK_REQUIRED(CGID),
    VELK_REQUIRED(CurrentTotal),
    VELK_REQUIRED(Expiry),
    VELK_REQUIRED(IsComplete),
    VELK_REQUIRED(MarketName),
    VELK_REQUIRED(NumContributors),
    VELK_REQUIRED(PlayerContribution),
    VELK_OPTIONAL(PlayerInTopRank),
    VELK_REQUIRED(PlayerPercentileBand),
    VELK_REQUIRED(SystemName),
    VELK_OPTIONAL(TierReached),
    VELK_REQUIRED(Title),
    VELK_OPTIONAL(TopRankSize),
    VELK_REQUIRED(TopTier))

// The community goals the commander takes part in.
struct CommunityGoal {
    std::vector<CurrentGoalsItem> CurrentGoals;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(CommunityGoal, strict,
    VELK_REQUIRED(CurrentGoals),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CommunityGoal)

}  // namespace velk_core::schema2::community_goal
