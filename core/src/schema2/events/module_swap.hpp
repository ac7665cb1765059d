#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_swap {

// The modules of two slots swapped.
struct ModuleSwap {
    std::string event;
    std::string FromItem;
    std::optional<std::string> FromItem_Localised;
    std::string FromSlot;
    std::int64_t MarketID;
    std::string Ship;
    std::int64_t ShipID;
    Timestamp timestamp;
    std::string ToItem;
    std::optional<std::string> ToItem_Localised;
    std::string ToSlot;
};
VELK_RECORD(ModuleSwap, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FromItem),
    VELK_OPTIONAL(FromItem_Localised),
    VELK_REQUIRED(FromSlot),
    VELK_REQUIRED(MarketID),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(ToItem),
    VELK_OPTIONAL(ToItem_Localised),
    VELK_REQUIRED(ToSlot))
VELK_EVENT_RECORD(ModuleSwap)

}  // namespace velk_core::schema2::module_swap
