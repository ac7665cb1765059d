/*
 * Maps the Reputation event to a strict record in which all four reputation values are optional
 * doubles, so a missing value stays distinct from 0.0. Only the event name and timestamp must
 * appear.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::reputation {

// The commander's reputation with each of the four powers.
struct Reputation {
    std::optional<double> Alliance;
    std::optional<double> Empire;
    Text event;
    std::optional<double> Federation;
    std::optional<double> Independent;
    Timestamp timestamp;
};
VELK_RECORD(Reputation, strict,
    VELK_OPTIONAL(Alliance),
    VELK_OPTIONAL(Empire),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Federation),
    VELK_OPTIONAL(Independent),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Reputation)

}  // namespace velk_core::schema2::reputation
