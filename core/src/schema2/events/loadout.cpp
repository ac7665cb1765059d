/*
 * Defines the Loadout event operations through the shared implementation macro.
 */
#include "schema2/events/loadout.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::loadout {
VELK_DEFINE_EVENT_RECORD(Loadout)
}
