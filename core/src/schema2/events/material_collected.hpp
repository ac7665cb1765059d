#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::material_collected {

// Units of one material collected; `Category` is kept as the game writes it.
struct MaterialCollected {
    Text Category;
    std::int64_t Count;
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    Timestamp timestamp;
};
VELK_RECORD(MaterialCollected, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MaterialCollected)

}  // namespace velk_core::schema2::material_collected
