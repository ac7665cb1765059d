#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::nav_route {

// One star system of the plotted route.
struct RouteItem {
    Text StarClass;
    Position StarPos;
    Text StarSystem;
    std::int64_t SystemAddress;
};
VELK_RECORD(RouteItem, strict,
    VELK_REQUIRED(StarClass),
    VELK_REQUIRED(StarPos),
    VELK_REQUIRED(StarSystem),
    VELK_REQUIRED(SystemAddress))

// The plotted route, also the whole content of "NavRoute.json".
struct NavRoute {
    Text event;
    std::vector<RouteItem> Route;
    Timestamp timestamp;
};
VELK_RECORD(NavRoute, strict,
    VELK_EVENT_NAME,
    VELK_OPTIONAL(Route),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(NavRoute)

}  // namespace velk_core::schema2::nav_route
