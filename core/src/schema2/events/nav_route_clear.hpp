#pragma once
#include <string>
#include <vector>

#include "json/value.hpp"
#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::nav_route_clear {

// The plotted route was cleared. Its route entries have no fixed shape,
// so they are kept as the objects they were.
struct NavRouteClear {
    Text event;
    std::vector<json::Value> Route;
    Timestamp timestamp;
};
VELK_RECORD(NavRouteClear, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Route),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(NavRouteClear)

}  // namespace velk_core::schema2::nav_route_clear
