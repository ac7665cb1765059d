/*
 * Declares FSSAllBodiesFound, in which every key is required and no member is std::optional.
 */
#pragma once
#include <cstdint>
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::fss_all_bodies_found {

// Every body of a system has been found.
struct FSSAllBodiesFound {
    // Count is held as int64; the record pairs it with both SystemAddress and SystemName.
    std::int64_t Count;
    Text event;
    std::int64_t SystemAddress;
    Text SystemName;
    Timestamp timestamp;
};
VELK_RECORD(FSSAllBodiesFound, strict,
    VELK_REQUIRED(Count),
    VELK_EVENT_NAME,
    VELK_REQUIRED(SystemAddress),
    VELK_REQUIRED(SystemName),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(FSSAllBodiesFound)

}  // namespace velk_core::schema2::fss_all_bodies_found
