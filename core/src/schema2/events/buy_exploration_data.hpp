#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::buy_exploration_data {

// Exploration data of one system bought at a price.
struct BuyExplorationData {
    std::int64_t Cost;
    Text event;
    Text System;
    Timestamp timestamp;
};
VELK_RECORD(BuyExplorationData, strict,
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(System),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(BuyExplorationData)

}  // namespace velk_core::schema2::buy_exploration_data
