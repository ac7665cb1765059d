#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::refuel_all {

// The tank was filled at a station; the cost is taken from the credits.
struct RefuelAll {
    double Amount;
    std::int64_t Cost;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(RefuelAll, strict,
    VELK_REQUIRED(Amount),
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(RefuelAll)

}  // namespace velk_core::schema2::refuel_all
