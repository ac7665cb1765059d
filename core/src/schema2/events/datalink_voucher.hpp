/*
 * Maps a DatalinkVoucher journal entry onto a strict record that names two factions, the paying
 * one and the victim one, along with the reward amount.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::datalink_voucher {

// A voucher earned by a data-link scan.
struct DatalinkVoucher {
    Text event;
    Text PayeeFaction;
    // The reward is a required signed 64-bit amount.
    std::int64_t Reward;
    Timestamp timestamp;
    Text VictimFaction;
};
VELK_RECORD(DatalinkVoucher, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(PayeeFaction),
    VELK_REQUIRED(Reward),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(VictimFaction))
VELK_EVENT_RECORD(DatalinkVoucher)

}  // namespace velk_core::schema2::datalink_voucher
