/*
 * Declares the LoadoutRemoveModule journal entry as a strict event record naming the suit,
 * loadout, slot and removed module. Only the two display names are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::loadout_remove_module {

// A module removed from a slot of a suit loadout.
struct LoadoutRemoveModule {
    // The module's class, a required integer.
    std::int64_t Class;
    Text event;
    std::int64_t LoadoutID;
    Text LoadoutName;
    Text ModuleName;
    std::optional<Text> ModuleName_Localised;
    Text SlotName;
    std::int64_t SuitID;
    std::int64_t SuitModuleID;
    Text SuitName;
    std::optional<Text> SuitName_Localised;
    Timestamp timestamp;
    // Required, so the key must be present even when the list is empty. Compare Market, where
    // Items is optional.
    std::vector<Text> WeaponMods;
};
VELK_RECORD(LoadoutRemoveModule, strict,
    VELK_REQUIRED(Class),
    VELK_EVENT_NAME,
    VELK_REQUIRED(LoadoutID),
    VELK_REQUIRED(LoadoutName),
    VELK_REQUIRED(ModuleName),
    VELK_OPTIONAL(ModuleName_Localised),
    VELK_REQUIRED(SlotName),
    VELK_REQUIRED(SuitID),
    VELK_REQUIRED(SuitModuleID),
    VELK_REQUIRED(SuitName),
    VELK_OPTIONAL(SuitName_Localised),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(WeaponMods))
VELK_EVENT_RECORD(LoadoutRemoveModule)

}  // namespace velk_core::schema2::loadout_remove_module
