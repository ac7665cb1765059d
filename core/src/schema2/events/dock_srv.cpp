/*
 * Expands VELK_DEFINE_EVENT_RECORD for DockSRV, with event_ops_impl.hpp included first.
 */
#include "schema2/events/dock_srv.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::dock_srv {
VELK_DEFINE_EVENT_RECORD(DockSRV)
}
