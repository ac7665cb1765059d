/*
 * Maps the PowerplayVoucher event to a strict record. Its Systems key is a required list of names,
 * read into a vector of Text beside the Power and timestamp.
 */
#pragma once
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_voucher {

// Power-play vouchers redeemed for the systems named.
struct PowerplayVoucher {
    Text event;
    Text Power;
    std::vector<Text> Systems;
    Timestamp timestamp;
};
VELK_RECORD(PowerplayVoucher, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(Systems),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PowerplayVoucher)

}  // namespace velk_core::schema2::powerplay_voucher
