/*
 * Describes the StoredShips journal event as plain structs and binds each member to its JSON key
 * through the record macros, marking it required or optional. The event holds two arrays whose
 * elements are read as the nested ShipsHereItem and ShipsRemoteItem records, each strict on its
 * own. Only StoredShips is registered as an event record and carries the `event` name.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::stored_ships {

// A ship stored at this station.
struct ShipsHereItem {
    bool Hot;
    std::optional<Text> Name;
    std::int64_t ShipID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    std::int64_t Value;
};
// Strict, unlike a lenient record, which skips keys it does not list; the macro names the members
// in the struct's own order.
VELK_RECORD(ShipsHereItem, strict,
    VELK_REQUIRED(Hot),
    VELK_OPTIONAL(Name),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_REQUIRED(Value))

// A ship stored elsewhere, with where it is and what a transfer costs.
struct ShipsRemoteItem {
    bool Hot;
    std::optional<bool> InTransit;
    std::optional<Text> Name;
    std::int64_t ShipID;
    // The remote ship's market, system, transit flag and transfer price and time are all optional,
    // so a remote item may carry only its required members.
    std::optional<std::int64_t> ShipMarketID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    std::optional<Text> StarSystem;
    std::optional<std::int64_t> TransferPrice;
    std::optional<std::int64_t> TransferTime;
    std::int64_t Value;
};
VELK_RECORD(ShipsRemoteItem, strict,
    VELK_REQUIRED(Hot),
    VELK_OPTIONAL(InTransit),
    VELK_OPTIONAL(Name),
    VELK_REQUIRED(ShipID),
    VELK_OPTIONAL(ShipMarketID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_OPTIONAL(StarSystem),
    VELK_OPTIONAL(TransferPrice),
    VELK_OPTIONAL(TransferTime),
    VELK_REQUIRED(Value))

// The commander's stored ships, listed at a station: those here and those
// elsewhere.
struct StoredShips {
    Text event;
    std::int64_t MarketID;
    std::vector<ShipsHereItem> ShipsHere;
    std::vector<ShipsRemoteItem> ShipsRemote;
    Text StarSystem;
    Text StationName;
    Timestamp timestamp;
};
VELK_RECORD(StoredShips, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ShipsHere),
    VELK_REQUIRED(ShipsRemote),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(StationName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(StoredShips)

}  // namespace velk_core::schema2::stored_ships
