#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::material_discarded {

// Units of one material discarded; `Category` is kept as the game writes it.
struct MaterialDiscarded {
    Text Category;
    std::int64_t Count;
    Text event;
    Text Name;
    std::optional<Text> Name_Localised;
    Timestamp timestamp;
};
VELK_RECORD(MaterialDiscarded, strict,
    VELK_REQUIRED(Category),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(MaterialDiscarded)

}  // namespace velk_core::schema2::material_discarded
