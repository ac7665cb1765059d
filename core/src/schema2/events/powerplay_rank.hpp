/*
 * Maps the PowerplayRank event to a strict record in which Power, the integer Rank and timestamp
 * are all required alongside the event name.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay_rank {

// A new power-play rank.
struct PowerplayRank {
    Text event;
    Text Power;
    std::int64_t Rank;
    Timestamp timestamp;
};
VELK_RECORD(PowerplayRank, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Power),
    VELK_REQUIRED(Rank),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(PowerplayRank)

}  // namespace velk_core::schema2::powerplay_rank
