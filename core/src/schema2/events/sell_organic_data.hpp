/*
 * Declares two strict records: BioDataItem, bound with VELK_RECORD only, and the SellOrganicData
 * event, which holds a required list of them. BioDataItem has no event name or timestamp and is
 * not registered with VELK_EVENT_RECORD, so it is read only as an element of BioData.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::sell_organic_data {

// One organism whose data was sold.
struct BioDataItem {
    std::int64_t Bonus;
    Text Genus;
    std::optional<Text> Genus_Localised;
    Text Species;
    std::optional<Text> Species_Localised;
    std::int64_t Value;
    std::optional<Text> Variant;
    std::optional<Text> Variant_Localised;
};
// In each item Genus and Species are required, while their localised forms and both Variant
// members are optional.
VELK_RECORD(BioDataItem, strict,
    VELK_REQUIRED(Bonus),
    VELK_REQUIRED(Genus),
    VELK_OPTIONAL(Genus_Localised),
    VELK_REQUIRED(Species),
    VELK_OPTIONAL(Species_Localised),
    VELK_REQUIRED(Value),
    VELK_OPTIONAL(Variant),
    VELK_OPTIONAL(Variant_Localised))

// Organic data sold at a market.
struct SellOrganicData {
    std::vector<BioDataItem> BioData;
    Text event;
    std::int64_t MarketID;
    Timestamp timestamp;
};
VELK_RECORD(SellOrganicData, strict,
    VELK_REQUIRED(BioData),
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SellOrganicData)

}  // namespace velk_core::schema2::sell_organic_data
