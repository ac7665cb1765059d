#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::refuel_partial {

// Part of the tank was filled at a station.
struct RefuelPartial {
    double Amount;
    std::int64_t Cost;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(RefuelPartial, strict,
    VELK_REQUIRED(Amount),
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(RefuelPartial)

}  // namespace velk_core::schema2::refuel_partial
