/*
 * Expands the event-record definitions for ClearSavedGame through the implementation header.
 */
#include "schema2/events/clear_saved_game.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::clear_saved_game {
VELK_DEFINE_EVENT_RECORD(ClearSavedGame)
}
