/*
 * Maps the docking-permission entry onto a strict record. The notorious flag, the access text, the
 * carrier ID and the timestamp are required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_docking_permission {

// Who may dock at the carrier.
struct CarrierDockingPermission {
    // A plain bool that must be present; the carrier statistics record holds the same key.
    bool AllowNotorious;
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    Text DockingAccess;
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(CarrierDockingPermission, strict,
    VELK_REQUIRED(AllowNotorious),
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_REQUIRED(DockingAccess),
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierDockingPermission)

}  // namespace velk_core::schema2::carrier_docking_permission
