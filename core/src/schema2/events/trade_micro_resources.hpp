/*
 * Declares the TradeMicroResources event record and the OfferedItem record that its Offered array
 * holds, one element per kind given up. What was received stays in flat members of the event
 * itself, with its own Category and Count, so only the offered side is a list.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::trade_micro_resources {

// One micro-resource given up in the trade.
struct OfferedItem {
    Text Category;
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(OfferedItem, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// A trade of micro-resources: a list offered, one kind received.
struct TradeMicroResources {
    Text Category;
    std::int64_t Count;
    Text event;
    std::int64_t MarketID;
    std::vector<OfferedItem> Offered;
    Text Received;
    // Only the received name has an optional localised form; Received itself is required.
    std::optional<Text> Received_Localised;
    Timestamp timestamp;
    std::int64_t TotalCount;
};
VELK_RECORD(TradeMicroResources, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Offered),
    VELK_REQUIRED(Received),
    VELK_OPTIONAL(Received_Localised),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalCount))
VELK_EVENT_RECORD(TradeMicroResources)

}  // namespace velk_core::schema2::trade_micro_resources
