#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::book_dropship {

// A dropship was booked; its cost is taken from the credits.
struct BookDropship {
    std::int64_t Cost;
    Text DestinationLocation;
    Text DestinationSystem;
    Text event;
    std::optional<bool> Retreat;
    Timestamp timestamp;
};
VELK_RECORD(BookDropship, strict,
    VELK_REQUIRED(Cost),
    VELK_REQUIRED(DestinationLocation),
    VELK_REQUIRED(DestinationSystem),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Retreat),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(BookDropship)

}  // namespace velk_core::schema2::book_dropship
