#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::holoscreen_hacked {

// A station's holo-screens were hacked from one power to another.
struct HoloscreenHacked {
    Text event;
    Text PowerAfter;
    Text PowerBefore;
    Timestamp timestamp;
};
VELK_RECORD(HoloscreenHacked, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(PowerAfter),
    VELK_REQUIRED(PowerBefore),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(HoloscreenHacked)

}  // namespace velk_core::schema2::holoscreen_hacked
