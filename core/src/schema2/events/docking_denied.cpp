/*
 * Expands VELK_DEFINE_EVENT_RECORD for DockingDenied, after including event_ops_impl.hpp.
 */
#include "schema2/events/docking_denied.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::docking_denied {
VELK_DEFINE_EVENT_RECORD(DockingDenied)
}
