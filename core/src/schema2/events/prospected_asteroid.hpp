#pragma once
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::prospected_asteroid {

// One material found in the asteroid, with its share.
struct MaterialsItem {
    std::string Name;
    std::optional<std::string> Name_Localised;
    double Proportion;
};
VELK_RECORD(MaterialsItem, strict,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Proportion))

// What a prospector limpet found in an asteroid.
struct ProspectedAsteroid {
    std::string Content;
    std::optional<std::string> Content_Localised;
    std::string event;
    std::vector<MaterialsItem> Materials;
    std::optional<std::string> MotherlodeMaterial;
    std::optional<std::string> MotherlodeMaterial_Localised;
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
