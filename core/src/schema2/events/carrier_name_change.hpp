#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_name_change {

// The carrier's new name. `Callsign` here is an ordinary key of the entry,
// not the never-read `callsign` of the jump records, and the journal does
// not keep it.
struct CarrierNameChange {
    Text Callsign;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text event;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(CarrierNameChange, strict,
    VELK_REQUIRED(Callsign),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierNameChange)

}  // namespace velk_core::schema2::carrier_name_change
