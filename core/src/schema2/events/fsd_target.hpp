/*
 * Declares FSDTarget; only RemainingJumpsInRoute is optional, while the name, star class, address
 * and timestamp are required.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fsd_target {

// The star system targeted for the next hyperspace jump.
struct FSDTarget {
    Text event;
    Text Name;
    // Being std::optional, RemainingJumpsInRoute must be checked before use; zero and absent are
    // distinct.
    std::optional<std::int64_t> RemainingJumpsInRoute;
    Text StarClass;
    std::int64_t SystemAddress;
    Timestamp timestamp;
};
VELK_RECORD(FSDTarget, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_OPTIONAL(RemainingJumpsInRoute),
    VELK_REQUIRED(StarClass),
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(FSDTarget)

}  // namespace velk_core::schema2::fsd_target
