#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::colonisation_beacon_deployed {

// A colonisation beacon deployed. Only the time is kept: every other key
// of the entry is skipped unread.
struct ColonisationBeaconDeployed {
    Text event;
    Timestamp timestamp;
};
VELK_RECORD(ColonisationBeaconDeployed, lenient,
    VELK_EVENT_NAME,
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(ColonisationBeaconDeployed)

}  // namespace velk_core::schema2::colonisation_beacon_deployed
