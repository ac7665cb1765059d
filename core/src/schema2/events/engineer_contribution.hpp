#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::engineer_contribution {

// A commodity or a material given to an engineer. `Commodity` and `Material`
// are independent: either, both or neither may be present.
struct EngineerContribution {
    std::optional<Text> Commodity;
    std::optional<Text> Commodity_Localised;
    Text Engineer;
    std::int64_t EngineerID;
    Text event;
    std::optional<Text> Material;
    std::optional<Text> Material_Localised;
    std::int64_t Quantity;
    Timestamp timestamp;
    std::int64_t TotalQuantity;
    Text Type;
};
VELK_RECORD(EngineerContribution, strict,
    VELK_OPTIONAL(Commodity),
    VELK_OPTIONAL(Commodity_Localised),
    VELK_REQUIRED(Engineer),
    VELK_REQUIRED(EngineerID),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Material),
    VELK_OPTIONAL(Material_Localised),
    VELK_REQUIRED(Quantity),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(TotalQuantity),
    VELK_REQUIRED(Type))
VELK_EVENT_RECORD(EngineerContribution)

}  // namespace velk_core::schema2::engineer_contribution
