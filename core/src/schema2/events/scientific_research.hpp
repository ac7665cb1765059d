/*
 * Declares the strictly bound ScientificResearch event record, with the event name, five required
 * members and one optional member, Name_Localised.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::scientific_research {

// Materials handed over for research at a market.
struct ScientificResearch {
    Text Category;
    // Count is a signed 64-bit integer, and nothing here rejects zero or negative values.
    std::int64_t Count;
    Text event;
    std::int64_t MarketID;
    Text Name;
    std::optional<Text> Name_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ScientificResearch, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ScientificResearch)

}  // namespace velk_core::schema2::scientific_research
