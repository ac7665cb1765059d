/*
 * Maps the RenameSuitLoadout event to a strict record that ties a LoadoutID and a SuitID, both
 * 64-bit integers, to the new LoadoutName and the SuitName. Only SuitName_Localised may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::rename_suit_loadout {

// A suit loadout under its new name.
struct RenameSuitLoadout {
    Text event;
    std::int64_t LoadoutID;
    Text LoadoutName;
    std::int64_t SuitID;
    Text SuitName;
    std::optional<Text> SuitName_Localised;
    Timestamp timestamp;
};
VELK_RECORD(RenameSuitLoadout, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(LoadoutID),
    VELK_REQUIRED(LoadoutName),
    VELK_REQUIRED(SuitID),
    VELK_REQUIRED(SuitName),
    VELK_OPTIONAL(SuitName_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(RenameSuitLoadout)

}  // namespace velk_core::schema2::rename_suit_loadout
