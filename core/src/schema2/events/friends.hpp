#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::friends {

// One of the commander's friends changed status.
struct Friends {
    Text event;
    Text Name;
    Text Status;
    Timestamp timestamp;
};
VELK_RECORD(Friends, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Status),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Friends)

}  // namespace velk_core::schema2::friends
