#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::synthesis {

// One material used up by a synthesis.
struct MaterialsItem {
    std::int64_t Count;
    Text Name;
    std::optional<Text> Name_Localised;
};
VELK_RECORD(MaterialsItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised))

// A synthesis and the materials that went into it.
struct Synthesis {
    Text event;
    std::vector<MaterialsItem> Materials;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(Synthesis, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Materials),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(Synthesis)

}  // namespace velk_core::schema2::synthesis
