/*
 * Expands VELK_DEFINE_EVENT_RECORD for DiscoveryScan, after including event_ops_impl.hpp.
 */
#include "schema2/events/discovery_scan.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::discovery_scan {
VELK_DEFINE_EVENT_RECORD(DiscoveryScan)
}
