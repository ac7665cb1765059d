/*
 * Expands VELK_DEFINE_EVENT_RECORD for ScanBaryCentre in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/scan_bary_centre.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::scan_bary_centre {
VELK_DEFINE_EVENT_RECORD(ScanBaryCentre)
}
