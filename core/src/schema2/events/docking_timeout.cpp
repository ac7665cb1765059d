/*
 * Includes the DockingTimeout header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for DockingTimeout.
 */
#include "schema2/events/docking_timeout.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::docking_timeout {
VELK_DEFINE_EVENT_RECORD(DockingTimeout)
}
