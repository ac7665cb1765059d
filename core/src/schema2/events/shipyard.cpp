/*
 * Expands VELK_DEFINE_EVENT_RECORD for Shipyard in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard {
VELK_DEFINE_EVENT_RECORD(Shipyard)
}
