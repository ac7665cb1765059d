/*
 * Expands the event_ops_impl.hpp definitions for the Scan record in this unit.
 */
#include "schema2/events/scan.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::scan {
VELK_DEFINE_EVENT_RECORD(Scan)
}
