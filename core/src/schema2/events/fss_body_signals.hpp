/*
 * Declares FSSBodySignals with a required list of SignalsItem; SignalsItem gets its own
 * VELK_RECORD first so the outer list can name it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fss_body_signals {

// One signal type with its count.
struct SignalsItem {
    std::int64_t Count;
    Text Type;
    // Only Type_Localised is optional in an item; Count and Type are required.
    std::optional<Text> Type_Localised;
};
VELK_RECORD(SignalsItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))

// The signals the full-spectrum scanner detected on one body.
struct FSSBodySignals {
    std::int64_t BodyID;
    Text BodyName;
    Text event;
    // Signals is listed as required, unlike list members that other records mark optional.
    std::vector<SignalsItem> Signals;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(FSSBodySignals, strict,
    VELK_REQUIRED(BodyID),
    VELK_REQUIRED(BodyName),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Signals),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(FSSBodySignals)

}  // namespace velk_core::schema2::fss_body_signals
