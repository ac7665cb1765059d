/*
 * Defines the LaunchSRV event operations through the shared implementation macro.
 */
#include "schema2/events/launch_srv.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::launch_srv {
VELK_DEFINE_EVENT_RECORD(LaunchSRV)
}
