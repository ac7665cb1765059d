/*
 * Expands VELK_DEFINE_EVENT_RECORD for CrewMemberRoleChange, after including event_ops_impl.hpp.
 */
#include "schema2/events/crew_member_role_change.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::crew_member_role_change {
VELK_DEFINE_EVENT_RECORD(CrewMemberRoleChange)
}
