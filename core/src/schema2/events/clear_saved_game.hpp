/*
 * Holds the cleared-save entry as a strict record with a required `FID`, `Name` and timestamp
 * beside the event name.
 */
#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::clear_saved_game {

// A commander's saved game is cleared.
struct ClearSavedGame {
    Text event;
    // Kept as text, not as a number.
    Text FID;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(ClearSavedGame, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FID),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ClearSavedGame)

}  // namespace velk_core::schema2::clear_saved_game
