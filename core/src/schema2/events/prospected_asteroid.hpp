/*
 * Maps the ProspectedAsteroid event to a strict record that holds a required list of MaterialsItem
 * records, each strict itself, with the motherlode keys optional. This MaterialsItem lives in its
 * own namespace, so it stays apart from scan's type of the same name, which uses Percent instead
 * of Proportion.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::prospected_asteroid {

// One material found in the asteroid, with its share.
struct MaterialsItem {
    Text Name;
    std::optional<Text> Name_Localised;
    double Proportion;
};
VELK_RECORD(MaterialsItem, strict,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Proportion))

// What a prospector limpet found in an asteroid.
struct ProspectedAsteroid {
    Text Content;
    std::optional<Text> Content_Localised;
    Text event;
    std::vector<MaterialsItem> Materials;
    // MotherlodeMaterial and MotherlodeMaterial_Localised are independent optionals, so one can be
    // set without the other.
    std::optional<Text> MotherlodeMaterial;
    std::optional<Text> MotherlodeMaterial_Localised;
    double Remaining;
    Timestamp timestamp;
};
VELK_RECORD(ProspectedAsteroid, strict,
    VELK_REQUIRED(Content),
    VELK_OPTIONAL(Content_Localised),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Materials),
    VELK_OPTIONAL(MotherlodeMaterial),
    VELK_OPTIONAL(MotherlodeMaterial_Localised),
    VELK_REQUIRED(Remaining),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ProspectedAsteroid)

}  // namespace velk_core::schema2::prospected_asteroid
