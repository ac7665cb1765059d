/*
 * Maps a CrewAssign journal entry onto a strict record. It identifies the crew member by numeric
 * CrewID and Name, and gives the new Role.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::crew_assign {

// A hired crew member given a role.
struct CrewAssign {
    std::int64_t CrewID;
    Text event;
    Text Name;
    Text Role;
    Timestamp timestamp;
};
// Every key is required, and the entries follow the member order.
VELK_RECORD(CrewAssign, strict,
    VELK_REQUIRED(CrewID),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Role),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CrewAssign)

}  // namespace velk_core::schema2::crew_assign
