/*
 * Expands VELK_DEFINE_EVENT_RECORD for NavBeaconScan after including event_ops_impl.hpp.
 */
#include "schema2/events/nav_beacon_scan.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::nav_beacon_scan {
VELK_DEFINE_EVENT_RECORD(NavBeaconScan)
}
