#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::cargo_transfer {

// One commodity moved; `Direction` is kept as the game writes it.
struct TransfersItem {
    std::int64_t Count;
    Text Direction;
    std::optional<std::int64_t> MissionID;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(TransfersItem, strict,
    VELK_REQUIRED(Count),
    VELK_REQUIRED(Direction),
    VELK_OPTIONAL(MissionID),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))

// Cargo moved between the ship and a carrier or surface vehicle.
struct CargoTransfer {
    Text event;
    Timestamp timestamp;
    std::vector<TransfersItem> Transfers;
};
VELK_RECORD(CargoTransfer, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Transfers))
VELK_EVENT_RECORD(CargoTransfer)

}  // namespace velk_core::schema2::cargo_transfer
