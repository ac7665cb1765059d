/*
 * Declares the strictly bound SendText event record; To_Localised is its only optional member.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::send_text {

// A text message the commander sent.
struct SendText {
    Text event;
    Text Message;
    // Sent is value-initialized, so a default-constructed record holds false until parsing sets
    // it.
    bool Sent{};
    Timestamp timestamp;
    Text To;
    std::optional<Text> To_Localised;
};
VELK_RECORD(SendText, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Message),
    VELK_REQUIRED(Sent),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(To),
    VELK_OPTIONAL(To_Localised))
VELK_EVENT_RECORD(SendText)

}  // namespace velk_core::schema2::send_text
