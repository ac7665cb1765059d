#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::music {

// The music track the game now plays.
struct Music {
    Text event;
    Text MusicTrack;
    Timestamp timestamp;
};
VELK_RECORD(Music, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MusicTrack),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Music)

}  // namespace velk_core::schema2::music
