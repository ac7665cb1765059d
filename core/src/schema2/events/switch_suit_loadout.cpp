/*
 * Emits the SwitchSuitLoadout event-record definitions from the shared implementation header, in
 * this source file.
 */
#include "schema2/events/switch_suit_loadout.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::switch_suit_loadout {
VELK_DEFINE_EVENT_RECORD(SwitchSuitLoadout)
}
