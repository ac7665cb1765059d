#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::upgrade_weapon {

// A material spent on the upgrade.
struct ResourcesItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(ResourcesItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// An on-foot weapon upgraded to a higher class. `Resources` may be left out
// of the entry, and is left out when written empty.
struct UpgradeWeapon {
    std::int64_t Class;
    std::int64_t Cost;
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    std::vector<ResourcesItem> Resources;
    std::int64_t SuitModuleID;
    Timestamp timestamp;
};
VELK_RECORD(UpgradeWeapon, strict,
    VELK_REQUIRED(Class),
    VELK_REQUIRED(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_OPTIONAL(Resources),
    VELK_REQUIRED(SuitModuleID),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(UpgradeWeapon)

}  // namespace velk_core::schema2::upgrade_weapon
