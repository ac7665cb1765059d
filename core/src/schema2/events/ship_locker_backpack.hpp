#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::ship_locker_backpack {

// A ship-locker notice that carries only its time. Lenient: whatever else
// the line holds is skipped unread.
struct ShipLockerBackpack {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(ShipLockerBackpack, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipLockerBackpack)

}  // namespace velk_core::schema2::ship_locker_backpack
