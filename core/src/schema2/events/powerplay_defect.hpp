#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_defect {

// The commander changed from one power to another.
struct PowerplayDefect {
    Text event;
    Text FromPower;
    Timestamp timestamp;
    Text ToPower;
};
VELK_RECORD(PowerplayDefect, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FromPower),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(ToPower))
VELK_EVENT_RECORD(PowerplayDefect)

}  // namespace velk_core::schema2::powerplay_defect
