/*
 * Declares EscapeInterdiction; Interdictor, IsPlayer and timestamp are required, while the
 * localised name and IsThargoid may be absent.
 */
#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::escape_interdiction {

// The commander escaped an interdiction.
struct EscapeInterdiction {
    Text event;
    Text Interdictor;
    std::optional<Text> Interdictor_Localised;
    bool IsPlayer;
    // IsThargoid is std::optional<bool>, so absent, true and false are three distinct cases to
    // handle.
    std::optional<bool> IsThargoid;
    Timestamp timestamp;
};
VELK_RECORD(EscapeInterdiction, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Interdictor),
    VELK_OPTIONAL(Interdictor_Localised),
    VELK_REQUIRED(IsPlayer),
    VELK_OPTIONAL(IsThargoid),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(EscapeInterdiction)

}  // namespace velk_core::schema2::escape_interdiction
