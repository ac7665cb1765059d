/*
 * Expands VELK_DEFINE_EVENT_RECORD for DockingCancelled, with event_ops_impl.hpp included first.
 */
#include "schema2/events/docking_cancelled.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::docking_cancelled {
VELK_DEFINE_EVENT_RECORD(DockingCancelled)
}
