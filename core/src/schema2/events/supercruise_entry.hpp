/*
 * Declares the SupercruiseEntry event record, pairing each member with its JSON key and
 * registering the whole as an event whose `event` key names its kind.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::supercruise_entry {

// The ship entered supercruise.
struct SupercruiseEntry {
    Text event;
    // Optional flags keep absent apart from false, so a missing Taxi is not read as false.
    std::optional<bool> Multicrew;
    Text StarSystem;
    std::int64_t SystemAddress;
    std::optional<bool> Taxi;
    Timestamp timestamp;
    std::optional<bool> Wanted;
};
VELK_RECORD(SupercruiseEntry, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Multicrew),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress),
    VELK_OPTIONAL(Taxi),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Wanted))
VELK_EVENT_RECORD(SupercruiseEntry)

}  // namespace velk_core::schema2::supercruise_entry
