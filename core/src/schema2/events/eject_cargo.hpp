/*
 * Declares EjectCargo and lists its keys for VELK_RECORD in member order; Abandoned, Count, Type
 * and timestamp are required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::eject_cargo {

// Units of a commodity jettisoned or abandoned.
struct EjectCargo {
    bool Abandoned;
    std::int64_t Count;
    Text event;
    // MissionID, PowerplayOrigin and Type_Localised are std::optional and listed as VELK_OPTIONAL;
    // each may be absent on its own.
    std::optional<std::int64_t> MissionID;
    std::optional<Text> PowerplayOrigin;
    Timestamp timestamp;
    Text Type;
    std::optional<Text> Type_Localised;
};
VELK_RECORD(EjectCargo, strict,
    VELK_REQUIRED(Abandoned),
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_OPTIONAL(MissionID),
    VELK_OPTIONAL(PowerplayOrigin),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(Type),
    VELK_OPTIONAL(Type_Localised))
VELK_EVENT_RECORD(EjectCargo)

}  // namespace velk_core::schema2::eject_cargo
