/*
 * Maps the PowerplayJoin event to a strict three-member record: the event name, the Power pledged
 * to and the timestamp, all required.
 */
#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_join {

// The commander pledged to a power.
struct PowerplayJoin {
    Text event;
    Text Power;
    Timestamp timestamp;
};
VELK_RECORD(PowerplayJoin, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PowerplayJoin)

}  // namespace velk_core::schema2::powerplay_join
