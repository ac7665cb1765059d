#pragma once
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::mining_refined {

// One unit of a commodity refined from mining fragments.
struct MiningRefined {
    Text event;
    Timestamp timestamp;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(MiningRefined, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(MiningRefined)

}  // namespace velk_core::schema2::mining_refined
