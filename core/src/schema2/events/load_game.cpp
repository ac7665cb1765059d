/*
 * Defines the LoadGame event operations through the shared implementation macro.
 */
#include "schema2/events/load_game.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::load_game {
VELK_DEFINE_EVENT_RECORD(LoadGame)
}
