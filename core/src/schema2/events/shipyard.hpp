/*
 * Declares two strict records: PriceListItem, bound with VELK_RECORD only and read as an element
 * of PriceList, and the Shipyard event record that holds those items.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard {

// One ship type on offer, with its price.
struct PriceListItem {
    // id is lower-case and required in every item.
    std::int64_t id;
    std::int64_t ShipPrice;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
};
VELK_RECORD(PriceListItem, strict,
    VELK_REQUIRED(id),
    VELK_REQUIRED(ShipPrice),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised))

// A station's shipyard list, from a journal line or from "Shipyard.json".
struct Shipyard {
    // AllowCobraMkIV and Horizons are optional bools, so absent, true and false stay distinct.
    std::optional<bool> AllowCobraMkIV;
    Text event;
    std::optional<bool> Horizons;
    std::int64_t MarketID;
    // PriceList is a plain vector bound with VELK_OPTIONAL, so the struct keeps no separate flag
    // to tell an absent list from an empty one.
    std::vector<PriceListItem> PriceList;
    Text StarSystem;
    Text StationName;
    Timestamp timestamp;
};
VELK_RECORD(Shipyard, strict,
    VELK_OPTIONAL(AllowCobraMkIV),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Horizons),
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(PriceList),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(StationName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Shipyard)

}  // namespace velk_core::schema2::shipyard
