/*
 * Emits the SupercruiseEntry event-record definitions from the shared implementation header, in
 * this source file.
 */
#include "schema2/events/supercruise_entry.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::supercruise_entry {
VELK_DEFINE_EVENT_RECORD(SupercruiseEntry)
}
