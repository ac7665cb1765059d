/*
 * Declares the strictly bound SellWeapon event record; Name_Localised is its only optional member.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::sell_weapon {

// An on-foot hand weapon sold, with its modifications.
struct SellWeapon {
    // Class is a 64-bit integer rather than text.
    std::int64_t Class;
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t Price;
    std::int64_t SuitModuleID;
    Timestamp timestamp;
    // WeaponMods is required as a list, and an empty vector still fits the type.
    std::vector<Text> WeaponMods;
};
VELK_RECORD(SellWeapon, strict,
    VELK_REQUIRED(Class),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Price),
    VELK_REQUIRED(SuitModuleID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(WeaponMods))
VELK_EVENT_RECORD(SellWeapon)

}  // namespace velk_core::schema2::sell_weapon
