#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_fast_track {

// Power-play allocation bought early; the cost comes off the credits.
struct PowerplayFastTrack {
    std::int64_t Cost;
    Text event;
    Text Power;
    Timestamp timestamp;
};
VELK_RECORD(PowerplayFastTrack, strict,
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PowerplayFastTrack)

}  // namespace velk_core::schema2::powerplay_fast_track
