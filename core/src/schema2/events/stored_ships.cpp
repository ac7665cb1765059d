/*
 * Emits the StoredShips event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/stored_ships.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::stored_ships {
VELK_DEFINE_EVENT_RECORD(StoredShips)
}
