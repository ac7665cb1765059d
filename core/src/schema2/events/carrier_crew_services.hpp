/*
 * Maps a carrier crew-service entry to a strict record. The crew name, the role and the operation
 * are required text, and only `CarrierType` may be left out.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::carrier_crew_services {

// An operation on one of the carrier's crew services.
struct CarrierCrewServices {
    std::int64_t CarrierID;
    std::optional<Text> CarrierType;
    // Required here, while the crew list of the carrier statistics makes `CrewName` optional.
    Text CrewName;
    Text CrewRole;
    Text event;
    Text Operation;
    Timestamp timestamp;
};
VELK_RECORD(CarrierCrewServices, strict,
    VELK_REQUIRED(CarrierID),
    VELK_OPTIONAL(CarrierType),
    VELK_REQUIRED(CrewName),
    VELK_REQUIRED(CrewRole),
    VELK_EVENT_NAME,
    VELK_REQUIRED(Operation),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(CarrierCrewServices)

}  // namespace velk_core::schema2::carrier_crew_services
