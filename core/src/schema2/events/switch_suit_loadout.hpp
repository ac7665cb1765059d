/*
 * Declares the SwitchSuitLoadout event record and its nested ModulesItem record, one per slot in
 * the Modules array. Reading an entry reads each array element through ModulesItem's own key list,
 * and both records are strict, so each level is checked on its own. Only the outer record is
 * registered as an event.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::switch_suit_loadout {

// One equipped slot of the loadout.
struct ModulesItem {
    std::int64_t Class;
    Text ModuleName;
    std::optional<Text> ModuleName_Localised;
    Text SlotName;
    std::int64_t SuitModuleID;
    // Required, so the key must appear even when the list is empty.
    std::vector<Text> WeaponMods;
};
VELK_RECORD(ModulesItem, strict,
    VELK_REQUIRED(Class),
    VELK_REQUIRED(ModuleName),
    VELK_OPTIONAL(ModuleName_Localised),
    VELK_REQUIRED(SlotName),
    VELK_REQUIRED(SuitModuleID),
    VELK_REQUIRED(WeaponMods))

// A switch to another suit loadout, which it reports whole.
struct SwitchSuitLoadout {
    Text event;
    std::int64_t LoadoutID;
    Text LoadoutName;
    std::vector<ModulesItem> Modules;
    std::int64_t SuitID;
    std::vector<Text> SuitMods;
    Text SuitName;
    std::optional<Text> SuitName_Localised;
    Timestamp timestamp;
};
VELK_RECORD(SwitchSuitLoadout, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(LoadoutID),
    VELK_REQUIRED(LoadoutName),
    VELK_REQUIRED(Modules),
    VELK_REQUIRED(SuitID),
    VELK_REQUIRED(SuitMods),
    VELK_REQUIRED(SuitName),
    VELK_OPTIONAL(SuitName_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(SwitchSuitLoadout)

}  // namespace velk_core::schema2::switch_suit_loadout
