#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::change_crew_role {

// The commander took a new role in the crew.
struct ChangeCrewRole {
    Text event;
    Text Role;
    std::optional<bool> Telepresence;
    Timestamp timestamp;
};
VELK_RECORD(ChangeCrewRole, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Role),
    VELK_OPTIONAL(Telepresence),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ChangeCrewRole)

}  // namespace velk_core::schema2::change_crew_role
