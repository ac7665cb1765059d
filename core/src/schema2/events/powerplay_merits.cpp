/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayMerits record in this unit.
 */
#include "schema2/events/powerplay_merits.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_merits {
VELK_DEFINE_EVENT_RECORD(PowerplayMerits)
}
