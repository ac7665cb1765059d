/*
 * Declares the strictly bound SellSuit event record, in which only Name_Localised is optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::sell_suit {

// An on-foot suit sold, with its modifications.
struct SellSuit {
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t Price;
    std::int64_t SuitID;
    // SuitMods is required as a list, and an empty vector still fits the type.
    std::vector<Text> SuitMods;
    Timestamp timestamp;
};
VELK_RECORD(SellSuit, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Price),
    VELK_REQUIRED(SuitID),
    VELK_REQUIRED(SuitMods),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SellSuit)

}  // namespace velk_core::schema2::sell_suit
