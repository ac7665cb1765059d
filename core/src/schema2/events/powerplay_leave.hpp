/*
 * Has the same shape as PowerplayJoin: a strict record holding the event name, the Power left and
 * the timestamp, all required.
 */
#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_leave {

// The commander left a power.
struct PowerplayLeave {
    Text event;
    Text Power;
    Timestamp timestamp;
};
VELK_RECORD(PowerplayLeave, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PowerplayLeave)

}  // namespace velk_core::schema2::powerplay_leave
