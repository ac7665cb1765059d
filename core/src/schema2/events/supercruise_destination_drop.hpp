/*
 * Declares the record for a SupercruiseDestinationDrop entry and binds each member to its JSON
 * key, required or optional, for the shared event readers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::supercruise_destination_drop {

// The ship dropped out of supercruise at a destination.
struct SupercruiseDestinationDrop {
    Text event;
    // An absent key leaves MarketID or Type_Localised empty, while Threat and Type must appear in
    // every entry.
    std::optional<std::int64_t> MarketID;
    std::int64_t Threat;
    Timestamp timestamp;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(SupercruiseDestinationDrop, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(MarketID),
    VELK_REQUIRED(Threat),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(SupercruiseDestinationDrop)

}  // namespace velk_core::schema2::supercruise_destination_drop
