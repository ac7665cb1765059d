#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::dock_fighter {

// A ship-launched fighter docked with its mother ship.
struct DockFighter {
    Text event;
    std::int64_t ID;
    Timestamp timestamp;
};
VELK_RECORD(DockFighter, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(ID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DockFighter)

}  // namespace velk_core::schema2::dock_fighter
