#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::cancel_taxi {

// A taxi booking was cancelled and refunded.
struct CancelTaxi {
    Text event;
    std::int64_t Refund;
    Timestamp timestamp;
};
VELK_RECORD(CancelTaxi, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Refund),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CancelTaxi)

}  // namespace velk_core::schema2::cancel_taxi
