/*
 * Binds the Powerplay event's keys to a flat struct. VELK_RECORD marks each member as required or
 * optional, in the struct's own order, and VELK_EVENT_RECORD registers the type as an event; Votes
 * is the only optional key.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::powerplay {

// The commander's standing with the power pledged to.
struct Powerplay {
    Text event;
    std::int64_t Merits;
    Text Power;
    std::int64_t Rank;
    std::int64_t TimePledged;
    Timestamp timestamp;
    std::optional<std::int64_t> Votes;
};
VELK_RECORD(Powerplay, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Merits),
    VELK_REQUIRED(Power),
    VELK_REQUIRED(Rank),
    VELK_REQUIRED(TimePledged),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Votes))
VELK_EVENT_RECORD(Powerplay)

}  // namespace velk_core::schema2::powerplay
