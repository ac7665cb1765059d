#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shield_state {

// The shields went down or came back up.
struct ShieldState {
    Text event;
    bool ShieldsUp;
    Timestamp timestamp;
};
VELK_RECORD(ShieldState, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ShieldsUp),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShieldState)

}  // namespace velk_core::schema2::shield_state
