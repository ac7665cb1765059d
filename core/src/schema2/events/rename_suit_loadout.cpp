/*
 * Expands the event_ops_impl.hpp definitions for the RenameSuitLoadout record in this unit.
 */
#include "schema2/events/rename_suit_loadout.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::rename_suit_loadout {
VELK_DEFINE_EVENT_RECORD(RenameSuitLoadout)
}
