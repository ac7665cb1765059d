/*
 * Maps the PowerplayMerits event to a strict record with four required keys besides the event
 * name: MeritsGained, Power, timestamp and TotalMerits, the two counts held as signed 64-bit
 * integers.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_merits {

// Merits earned for a power.
struct PowerplayMerits {
    Text event;
    std::int64_t MeritsGained;
    Text Power;
    Timestamp timestamp;
    std::int64_t TotalMerits;
};
VELK_RECORD(PowerplayMerits, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(MeritsGained),
    VELK_REQUIRED(Power),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalMerits))
VELK_EVENT_RECORD(PowerplayMerits)

}  // namespace velk_core::schema2::powerplay_merits
