#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::resurrect {

// The commander was brought back after death; the cost comes off the credits.
struct Resurrect {
    bool Bankrupt;
    std::int64_t Cost;
    Text event;
    Text Option;
    Timestamp timestamp;
};
VELK_RECORD(Resurrect, strict,
    VELK_REQUIRED(Bankrupt),
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Option),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Resurrect)

}  // namespace velk_core::schema2::resurrect
