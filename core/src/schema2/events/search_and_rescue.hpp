/*
 * Declares the strictly bound SearchAndRescue event record; every member except Name_Localised is
 * required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::search_and_rescue {

// Salvage handed over; the count leaves the cargo hold.
struct SearchAndRescue {
    std::int64_t Count;
    Text event;
    std::int64_t MarketID;
    Text Name;
    std::optional<Text> Name_Localised;
    // Reward and Count are separate integers, and nothing here relates one to the other.
    std::int64_t Reward;
    Timestamp timestamp;
};
VELK_RECORD(SearchAndRescue, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Reward),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SearchAndRescue)

}  // namespace velk_core::schema2::search_and_rescue
