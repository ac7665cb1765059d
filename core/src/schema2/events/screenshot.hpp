/*
 * Declares the strictly bound Screenshot event record. Every location member is optional, while
 * Filename, Height and Width are required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::screenshot {

// A screenshot the player took, and where the game says it was taken.
struct Screenshot {
    std::optional<double> Altitude;
    std::optional<Text> Body;
    Text event;
    Text Filename;
    // Heading is an integer, unlike Altitude, Latitude and Longitude, which are doubles.
    std::optional<std::int64_t> Heading;
    // Height and Width are value-initialized to zero, so a default-constructed record holds
    // defined sizes before parsing fills them in.
    std::int64_t Height{};
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::optional<Text> System;
    Timestamp timestamp;
    std::int64_t Width{};
};
VELK_RECORD(Screenshot, strict,
    VELK_OPTIONAL(Altitude),
    VELK_OPTIONAL(Body),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Filename),
    VELK_OPTIONAL(Heading),
    VELK_REQUIRED(Height),
    VELK_OPTIONAL(Latitude),
    VELK_OPTIONAL(Longitude),
    VELK_OPTIONAL(System),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Width))
VELK_EVENT_RECORD(Screenshot)

}  // namespace velk_core::schema2::screenshot
