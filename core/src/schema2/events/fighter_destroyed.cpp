/*
 * Includes the FighterDestroyed header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/fighter_destroyed.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fighter_destroyed {
VELK_DEFINE_EVENT_RECORD(FighterDestroyed)
}
