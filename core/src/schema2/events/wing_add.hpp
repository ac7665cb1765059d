#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::wing_add {

// A commander added to the wing.
struct WingAdd {
    Text event;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(WingAdd, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(WingAdd)

}  // namespace velk_core::schema2::wing_add
