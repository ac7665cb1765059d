/*
 * Declares the ScanOrganic record, binds it strictly with VELK_RECORD and registers it as an
 * event. Each required member is a plain type and each optional one is a std::optional, matching
 * VELK_REQUIRED and VELK_OPTIONAL one for one.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::scan_organic {

// One scan of an organism on a body.
struct ScanOrganic {
    std::int64_t Body;
    Text event;
    Text Genus;
    // Genus_Localised is bound separately from Genus, so it may be absent while Genus is set.
    std::optional<Text> Genus_Localised;
    Text ScanType;
    Text Species;
    std::optional<Text> Species_Localised;
    std::int64_t SystemAddress;
    Timestamp timestamp;
    std::optional<Text> Variant;
    std::optional<Text> Variant_Localised;
    // WasLogged has three states: absent, true or false.
    std::optional<bool> WasLogged;
};
VELK_RECORD(ScanOrganic, strict,
    VELK_REQUIRED(Body),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Genus),
    VELK_OPTIONAL(Genus_Localised),
    VELK_REQUIRED(ScanType),
    VELK_REQUIRED(Species),
    VELK_OPTIONAL(Species_Localised),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp),
    VELK_OPTIONAL(Variant),
    VELK_OPTIONAL(Variant_Localised),
    VELK_OPTIONAL(WasLogged))
VELK_EVENT_RECORD(ScanOrganic)

}  // namespace velk_core::schema2::scan_organic
