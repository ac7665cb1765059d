#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::cargo {

// One commodity stack in the hold.
struct InventoryItem {
    std::int64_t Count;
    std::optional<std::int64_t> MissionID;
    Text Name;
    std::optional<Text> Name_Localised;
    std::int64_t Stolen;  // how many of the stack are stolen, not a flag
};
VELK_RECORD(InventoryItem, strict,
    VELK_REQUIRED(Count),
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(Name_Localised),
    VELK_REQUIRED(Stolen))

// A vessel's whole cargo, from a journal line or from "Cargo.json". A line
// may leave "Inventory" out; that reads as an empty list.
struct Cargo {
    std::int64_t Count;
    Text event;
    std::vector<InventoryItem> Inventory;
    Timestamp timestamp;
    Text Vessel;
};
VELK_RECORD(Cargo, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Inventory),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Vessel))
VELK_EVENT_RECORD(Cargo)

}  // namespace velk_core::schema2::cargo
