/*
 * Expands VELK_DEFINE_EVENT_RECORD for DockingRequested, after including event_ops_impl.hpp.
 */
#include "schema2/events/docking_requested.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::docking_requested {
VELK_DEFINE_EVENT_RECORD(DockingRequested)
}
