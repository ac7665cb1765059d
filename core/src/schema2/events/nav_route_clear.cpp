/*
 * Expands VELK_DEFINE_EVENT_RECORD for NavRouteClear after including event_ops_impl.hpp.
 */
#include "schema2/events/nav_route_clear.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::nav_route_clear {
VELK_DEFINE_EVENT_RECORD(NavRouteClear)
}
