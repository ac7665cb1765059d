#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fighter_rebuilt {

// A ship-launched fighter was rebuilt in its hangar.
struct FighterRebuilt {
    Text event;
    std::int64_t ID;
    Text Loadout;
    Timestamp timestamp;
};
VELK_RECORD(FighterRebuilt, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ID),
    VELK_REQUIRED(Loadout),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(FighterRebuilt)

}  // namespace velk_core::schema2::fighter_rebuilt
