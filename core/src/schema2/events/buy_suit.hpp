/*
 * Declares the suit-purchase event record and its operations. Only Name_Localised may be absent.
 * SuitMods is a required list, unlike the optional lists in other records, so a line must carry
 * that member even when the suit has no modifications.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::buy_suit {

// An on-foot suit bought, with its modifications.
struct BuySuit {
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t Price;
    std::int64_t SuitID;
    std::vector<Text> SuitMods;
    Timestamp timestamp;
};
VELK_RECORD(BuySuit, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Price),
    VELK_REQUIRED(SuitID),
    VELK_REQUIRED(SuitMods),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(BuySuit)

}  // namespace velk_core::schema2::buy_suit
