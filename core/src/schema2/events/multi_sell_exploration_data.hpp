/*
 * Declares the MultiSellExplorationData record and its DiscoveredItem list element, and registers
 * both in strict mode. DiscoveredItem is registered before the record whose Discovered vector
 * holds it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::multi_sell_exploration_data {

// One system whose data was sold.
struct DiscoveredItem {
    // NumBodies is a required int64 for each sold system.
    std::int64_t NumBodies;
    Text SystemName;
    std::optional<Text> SystemName_Localised;
};
VELK_RECORD(DiscoveredItem, strict,
    VELK_REQUIRED(NumBodies),
    VELK_REQUIRED(SystemName),
    VELK_OPTIONAL(SystemName_Localised))

// Exploration data of several systems sold at once.
struct MultiSellExplorationData {
    // BaseValue, Bonus and TotalEarnings are each required int64 values.
    std::int64_t BaseValue;
    std::int64_t Bonus;
    // Discovered is registered as required, so the list must be present even when empty.
    std::vector<DiscoveredItem> Discovered;
    Text event;
    Timestamp timestamp;
    std::int64_t TotalEarnings;
};
VELK_RECORD(MultiSellExplorationData, strict,
    VELK_REQUIRED(BaseValue),
    VELK_REQUIRED(Bonus),
    VELK_REQUIRED(Discovered),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalEarnings))
VELK_EVENT_RECORD(MultiSellExplorationData)

}  // namespace velk_core::schema2::multi_sell_exploration_data
