/*
 * Expands VELK_DEFINE_EVENT_RECORD for DatalinkScan, with event_ops_impl.hpp included first.
 */
#include "schema2/events/datalink_scan.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::datalink_scan {
VELK_DEFINE_EVENT_RECORD(DatalinkScan)
}
