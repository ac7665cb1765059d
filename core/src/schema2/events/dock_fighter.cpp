/*
 * Expands VELK_DEFINE_EVENT_RECORD for DockFighter, after including event_ops_impl.hpp.
 */
#include "schema2/events/dock_fighter.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::dock_fighter {
VELK_DEFINE_EVENT_RECORD(DockFighter)
}
