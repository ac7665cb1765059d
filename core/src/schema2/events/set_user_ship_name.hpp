#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::set_user_ship_name {

// A ship given a name and an ident.
struct SetUserShipName {
    Text event;
    Text Ship;
    std::int64_t ShipID;
    Timestamp timestamp;
    Text UserShipId;  // the ident: a text, ending in a small d
    Text UserShipName;
};
VELK_RECORD(SetUserShipName, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Ship),
    VELK_REQUIRED(ShipID),
    VELK_REQUIRED(timestamp),
    VELK_REQUIRED(UserShipId),
    VELK_REQUIRED(UserShipName))
VELK_EVENT_RECORD(SetUserShipName)

}  // namespace velk_core::schema2::set_user_ship_name
