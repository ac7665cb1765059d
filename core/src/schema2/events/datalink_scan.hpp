#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::datalink_scan {

// A data link was scanned, with the message it gave.
struct DatalinkScan {
    Text event;
    Text Message;
    std::optional<Text> Message_Localised;
    Timestamp timestamp;
};
VELK_RECORD(DatalinkScan, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Message),
    VELK_OPTIONAL(Message_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DatalinkScan)

}  // namespace velk_core::schema2::datalink_scan
