/*
 * Expands VELK_DEFINE_EVENT_RECORD for DockingGranted, with event_ops_impl.hpp included first.
 */
#include "schema2/events/docking_granted.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::docking_granted {
VELK_DEFINE_EVENT_RECORD(DockingGranted)
}
