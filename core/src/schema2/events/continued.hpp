#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::continued {

// The journal goes on in a further part.
struct Continued {
    Text event;
    std::int64_t Part{};
    Timestamp timestamp;
};
VELK_RECORD(Continued, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Part),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Continued)

}  // namespace velk_core::schema2::continued
