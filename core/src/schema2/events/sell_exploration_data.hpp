/*
 * Declares the strictly bound SellExplorationData event record; every member is required, both
 * text lists included.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::sell_exploration_data {

// Exploration data sold, with the systems and discovered bodies it covered.
struct SellExplorationData {
    std::int64_t BaseValue;
    std::int64_t Bonus;
    // Discovered and Systems are required, but nothing here sets a minimum length, so an empty
    // list fits the type.
    std::vector<Text> Discovered;
    Text event;
    std::vector<Text> Systems;
    Timestamp timestamp;
    // TotalEarnings is read as given and is not computed here from BaseValue and Bonus.
    std::int64_t TotalEarnings;
};
VELK_RECORD(SellExplorationData, strict,
    VELK_REQUIRED(BaseValue),
    VELK_REQUIRED(Bonus),
    VELK_REQUIRED(Discovered),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Systems),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalEarnings))
VELK_EVENT_RECORD(SellExplorationData)

}  // namespace velk_core::schema2::sell_exploration_data
