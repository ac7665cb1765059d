#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::book_taxi {

// A taxi was booked; its cost is taken from the credits.
struct BookTaxi {
    std::int64_t Cost;
    Text DestinationLocation;
    Text DestinationSystem;
    Text event;
    std::optional<bool> Retreat;
    Timestamp timestamp;
};
VELK_RECORD(BookTaxi, strict,
    VELK_REQUIRED(Cost),
    VELK_REQUIRED(DestinationLocation),
    VELK_REQUIRED(DestinationSystem),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Retreat),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(BookTaxi)

}  // namespace velk_core::schema2::book_taxi
