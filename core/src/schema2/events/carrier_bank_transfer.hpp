#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_bank_transfer {

// Credits moved between the commander and the carrier's bank; `Deposit`
// and `Withdraw` are independent, either, both or neither may be given.
struct CarrierBankTransfer {
    std::int64_t CarrierBalance;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    std::optional<std::int64_t> Deposit;
    Text event;
    std::int64_t PlayerBalance;
    Timestamp timestamp;
    std::optional<std::int64_t> Withdraw;
};
VELK_RECORD(CarrierBankTransfer, strict,
    VELK_REQUIRED(CarrierBalance),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_OPTIONAL(Deposit),
    VELK_EVENT_NAME,
    VELK_REQUIRED(PlayerBalance),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Withdraw))
VELK_EVENT_RECORD(CarrierBankTransfer)

}  // namespace velk_core::schema2::carrier_bank_transfer
