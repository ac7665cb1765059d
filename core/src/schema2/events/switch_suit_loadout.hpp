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
    std::string ModuleName;
    std::optional<std::string> ModuleName_Localised;
    std::string SlotName;
    std::int64_t SuitModuleID;
    std::vector<std::string> WeaponMods;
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
    std::string event;
    std::int64_t LoadoutID;
    std::string LoadoutName;
    std::vector<ModulesItem> Modules;
    std::int64_t SuitID;
    std::vector<std::string> SuitMods;
    std::string SuitName;
    std::optional<std::string> SuitName_Localised;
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
