#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::redeem_voucher {

// The share of a voucher paid by one faction.
struct FactionsItem {
    std::int64_t Amount;
    Text Faction;
};
VELK_RECORD(FactionsItem, strict,
    VELK_REQUIRED(Amount),
    VELK_REQUIRED(Faction))

// Vouchers cashed in; the amount goes to the credits.
struct RedeemVoucher {
    std::int64_t Amount;
    std::optional<double> BrokerPercentage;
    Text event;
    std::optional<Text> Faction;
    std::vector<FactionsItem> Factions;
    Timestamp timestamp;
    Text Type;
};
VELK_RECORD(RedeemVoucher, strict,
    VELK_REQUIRED(Amount),
    VELK_OPTIONAL(BrokerPercentage),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Faction),
    VELK_OPTIONAL(Factions),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(RedeemVoucher)

}  // namespace velk_core::schema2::redeem_voucher
