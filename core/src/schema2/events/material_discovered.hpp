/*
 * Declares the MaterialDiscovered journal entry as a strict event record with the material's
 * category, name and discovery number.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::material_discovered {

// A material met for the first time.
struct MaterialDiscovered {
    Text Category;
    // A required integer, taken as the game writes it.
    std::int64_t DiscoveryNumber;
    Text event;
    Text Name;
    // The display form, optional apart from Name.
    std::optional<Text> Name_Localised;
    Timestamp timestamp;
};
VELK_RECORD(MaterialDiscovered, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(DiscoveryNumber),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MaterialDiscovered)

}  // namespace velk_core::schema2::material_discovered
