/*
 * Expands VELK_DEFINE_EVENT_RECORD for CommunityGoalJoin, after including event_ops_impl.hpp.
 */
#include "schema2/events/community_goal_join.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::community_goal_join {
VELK_DEFINE_EVENT_RECORD(CommunityGoalJoin)
}
