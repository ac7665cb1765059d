/*
 * Declares the ModuleRetrieve record and registers it strictly. Market, ship, slot, retrieved item
 * and the Hot flag are required, and engineering and swap-out details are optional.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::module_retrieve {

// A stored module fitted into a slot again.
struct ModuleRetrieve {
    // EngineerModifications, Level and Quality are all optional. Quality is a double where Level
    // is an int64.
    std::optional<Text> EngineerModifications;
    Text event;
    // Hot is a required plain bool here, whereas ModuleStore holds it as an optional bool.
    bool Hot;
    std::optional<std::int64_t> Level;
    std::int64_t MarketID;
    std::optional<double> Quality;
    Text RetrievedItem;
    std::optional<Text> RetrievedItem_Localised;
    Text Ship;
    std::int64_t ShipID;
    Text Slot;
    // SwapOutItem is optional, so retrieving into an empty slot still fits this shape.
    std::optional<Text> SwapOutItem;
    std::optional<Text> SwapOutItem_Localised;
    Timestamp timestamp;
};
VELK_RECORD(ModuleRetrieve, strict,
    VELK_OPTIONAL(EngineerModifications),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Hot),
    VELK_OPTIONAL(Level),
    VELK_REQUIRED(MarketID),
    VELK_OPTIONAL(Quality),
    VELK_REQUIRED(RetrievedItem),
    VELK_OPTIONAL(RetrievedItem_Localised),
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(Slot),
    VELK_OPTIONAL(SwapOutItem),
    VELK_OPTIONAL(SwapOutItem_Localised),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ModuleRetrieve)

}  // namespace velk_core::schema2::module_retrieve
