#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_ship_pack {

// An operation on one of the carrier's ship packs; `Cost` and `Refund` are
// independent of each other.
struct CarrierShipPack {
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    std::optional<std::int64_t> Cost;
    Text event;
    Text Operation;
    Text PackTheme;
    std::int64_t PackTier;
    std::optional<std::int64_t> Refund;
    Timestamp timestamp;
};
VELK_RECORD(CarrierShipPack, strict,
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_OPTIONAL(Cost),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Operation),
    VELK_REQUIRED(PackTheme),
    VELK_REQUIRED(PackTier),
    VELK_OPTIONAL(Refund),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierShipPack)

}  // namespace velk_core::schema2::carrier_ship_pack
