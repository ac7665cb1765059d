/*
 * Declares the PayBounties record and registers it strictly. Only Amount, ShipID and timestamp are
 * required besides the event name.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::pay_bounties {

// Outstanding bounties paid off.
struct PayBounties {
    // AllFines is an optional bool, so absent stays distinct from false.
    std::optional<bool> AllFines;
    std::int64_t Amount;
    // BrokerPercentage is an optional double, not an integer.
    std::optional<double> BrokerPercentage;
    Text event;
    // Faction and its localised text are both optional.
    std::optional<Text> Faction;
    std::optional<Text> Faction_Localised;
    std::int64_t ShipID;
    Timestamp timestamp;
};
VELK_RECORD(PayBounties, strict,
    VELK_OPTIONAL(AllFines),
    VELK_REQUIRED(Amount),
    VELK_OPTIONAL(BrokerPercentage),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Faction),
    VELK_OPTIONAL(Faction_Localised),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PayBounties)

}  // namespace velk_core::schema2::pay_bounties
