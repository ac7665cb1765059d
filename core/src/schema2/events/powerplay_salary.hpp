/*
 * Maps the PowerplaySalary event to a strict record. Amount is a signed 64-bit integer, and it is
 * required along with every other key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_salary {

// Power-play salary paid into the credits.
struct PowerplaySalary {
    std::int64_t Amount;
    Text event;
    Text Power;
    Timestamp timestamp;
};
VELK_RECORD(PowerplaySalary, strict,
    VELK_REQUIRED(Amount),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PowerplaySalary)

}  // namespace velk_core::schema2::powerplay_salary
