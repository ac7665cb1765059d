/*
 * Maps a codex discovery entry onto a strict record. The category, sub-category, region, name,
 * entry ID and system keys are required. Every localised variant, the body, the surface
 * coordinates, the nearest destination, the trait flags and the voucher amount are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::codex_entry {

// One entry of the codex as the game logs it.
struct CodexEntry {
    std::optional<std::int64_t> BodyID;
    Text Category;
    std::optional<Text> Category_Localised;
    std::int64_t EntryID;
    Text event;
    std::optional<bool> IsNewEntry;
    // Latitude and longitude are optional independently, so one may be present without the other.
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    Text Name;
    std::optional<Text> Name_Localised;
    std::optional<Text> NearestDestination;
    std::optional<Text> NearestDestination_Localised;
    std::optional<bool> NewTraitsDiscovered;
    Text Region;
    std::optional<Text> Region_Localised;
    Text SubCategory;
    std::optional<Text> SubCategory_Localised;
    Text System;
    std::int64_t SystemAddress;
    Timestamp timestamp;
    // Listed as optional even though it is not wrapped in std::optional, like `Inventory` in the
    // cargo record.
    std::vector<Text> Traits;
    std::optional<std::int64_t> VoucherAmount;
};
// Keys follow the member order, with the event name placed between `EntryID` and `IsNewEntry`.
VELK_RECORD(CodexEntry, strict,
    VELK_OPTIONAL(BodyID),
    VELK_REQUIRED(Category),
    VELK_OPTIONAL(Category_Localised),
    VELK_REQUIRED(EntryID),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(IsNewEntry),
    VELK_OPTIONAL(Latitude),
    VELK_OPTIONAL(Longitude),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_OPTIONAL(NearestDestination),
    VELK_OPTIONAL(NearestDestination_Localised),
    VELK_OPTIONAL(NewTraitsDiscovered),
    VELK_REQUIRED(Region),
    VELK_OPTIONAL(Region_Localised),
    VELK_REQUIRED(SubCategory),
    VELK_OPTIONAL(SubCategory_Localised),
    VELK_REQUIRED(System),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Traits),
    VELK_OPTIONAL(VoucherAmount))
VELK_EVENT_RECORD(CodexEntry)

}  // namespace velk_core::schema2::codex_entry
