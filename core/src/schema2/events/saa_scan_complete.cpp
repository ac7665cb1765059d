/*
 * Expands the event_ops_impl.hpp definitions for the SAAScanComplete record in this unit.
 */
#include "schema2/events/saa_scan_complete.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::saa_scan_complete {
VELK_DEFINE_EVENT_RECORD(SAAScanComplete)
}
