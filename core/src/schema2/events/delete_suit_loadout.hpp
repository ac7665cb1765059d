/*
 * Maps a DeleteSuitLoadout journal entry onto a strict record that identifies the loadout and its
 * suit by both numeric ID and name.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::delete_suit_loadout {

// A suit loadout the commander deleted.
struct DeleteSuitLoadout {
    // The text members here are plain std::string rather than the Text type the other event
    // records use.
    std::string event;
    std::int64_t LoadoutID;
    std::string LoadoutName;
    std::int64_t SuitID;
    std::string SuitName;
    // This is the only optional key, and SuitName is required beside it.
    std::optional<std::string> SuitName_Localised;
    Timestamp timestamp;
};
// Entries follow the member order, and every key except SuitName_Localised is required.
VELK_RECORD(DeleteSuitLoadout, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(LoadoutID),
    VELK_REQUIRED(LoadoutName),
    VELK_REQUIRED(SuitID),
    VELK_REQUIRED(SuitName),
    VELK_OPTIONAL(SuitName_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(DeleteSuitLoadout)

}  // namespace velk_core::schema2::delete_suit_loadout
