#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_member_role_change {

// A member of the commander's crew took a new role.
struct CrewMemberRoleChange {
    Text Crew;
    Text event;
    Text Role;
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(CrewMemberRoleChange, strict,
    VELK_REQUIRED(Crew),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Role),
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewMemberRoleChange)

}  // namespace velk_core::schema2::crew_member_role_change
