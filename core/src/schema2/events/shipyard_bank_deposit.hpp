/*
 * Declares the strictly bound ShipyardBankDeposit event record; ShipType_Localised is its only
 * optional member.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::shipyard_bank_deposit {

// A ship put into the shipyard's bank.
struct ShipyardBankDeposit {
    Text event;
    // MarketID is required, and the record names the ship only by type, with no ship id.
    std::int64_t MarketID;
    Text ShipType;
    std::optional<Text> ShipType_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ShipyardBankDeposit, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(ShipType),
    VELK_OPTIONAL(ShipType_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ShipyardBankDeposit)

}  // namespace velk_core::schema2::shipyard_bank_deposit
