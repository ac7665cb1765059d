/*
 * Maps the ReceiveText event to a strict record. From and Message are required Text, each with an
 * optional _Localised companion, and Channel and timestamp are required as well.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::receive_text {

// A text message the commander received.
struct ReceiveText {
    Text Channel;
    Text event;
    Text From;
    std::optional<Text> From_Localised;
    Text Message;
    std::optional<Text> Message_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ReceiveText, strict,
    VELK_REQUIRED(Channel),
    VELK_EVENT_NAME,
    VELK_REQUIRED(From),
    VELK_OPTIONAL(From_Localised),
    VELK_REQUIRED(Message),
    VELK_OPTIONAL(Message_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ReceiveText)

}  // namespace velk_core::schema2::receive_text
