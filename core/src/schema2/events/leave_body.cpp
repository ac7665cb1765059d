/*
 * Defines the LeaveBody event operations through the shared implementation macro.
 */
#include "schema2/events/leave_body.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::leave_body {
VELK_DEFINE_EVENT_RECORD(LeaveBody)
}
