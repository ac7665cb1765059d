/*
 * Reads the carrier-finance entry into a strict record. The three balances, the reserve percentage
 * and the carrier ID are required, while the general tax rate and each of the six per-service
 * rates are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_finance {

// The carrier's balances and the tax rates of its services. Unlike the
// finance section of the carrier statistics, `ReservePercent` is required.
struct CarrierFinance {
    std::int64_t AvailableBalance;
    std::int64_t CarrierBalance;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text event;
    std::int64_t ReserveBalance;
    std::int64_t ReservePercent;
    // The general rate; the suffixed members below hold one rate per service, and each one's
    // presence is checked on its own.
    std::optional<std::int64_t> TaxRate;
    std::optional<std::int64_t> TaxRate_outfitting;
    std::optional<std::int64_t> TaxRate_pioneersupplies;
    std::optional<std::int64_t> TaxRate_rearm;
    std::optional<std::int64_t> TaxRate_refuel;
    std::optional<std::int64_t> TaxRate_repair;
    std::optional<std::int64_t> TaxRate_shipyard;
    Timestamp timestamp;
};
// Keys follow the member order, with the event name bound in its alphabetical place.
VELK_RECORD(CarrierFinance, strict,
    VELK_REQUIRED(AvailableBalance),
    VELK_REQUIRED(CarrierBalance),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(ReserveBalance),
    VELK_REQUIRED(ReservePercent),
    VELK_OPTIONAL(TaxRate),
    VELK_OPTIONAL(TaxRate_outfitting),
    VELK_OPTIONAL(TaxRate_pioneersupplies),
    VELK_OPTIONAL(TaxRate_rearm),
    VELK_OPTIONAL(TaxRate_refuel),
    VELK_OPTIONAL(TaxRate_repair),
    VELK_OPTIONAL(TaxRate_shipyard),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierFinance)

}  // namespace velk_core::schema2::carrier_finance
