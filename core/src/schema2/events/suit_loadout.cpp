/*
 * Emits the SuitLoadout event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/suit_loadout.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::suit_loadout {
VELK_DEFINE_EVENT_RECORD(SuitLoadout)
}
