#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::scientific_research {

// Materials handed over for research at a market.
struct ScientificResearch {
    std::string Category;
    std::int64_t Count;
    std::string event;
    std::int64_t MarketID;
    std::string Name;
    std::optional<std::string> Name_Localised;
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
