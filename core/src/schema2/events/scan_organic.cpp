/*
 * Expands VELK_DEFINE_EVENT_RECORD for ScanOrganic in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/scan_organic.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::scan_organic {
VELK_DEFINE_EVENT_RECORD(ScanOrganic)
}
