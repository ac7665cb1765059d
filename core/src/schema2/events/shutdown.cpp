/*
 * Expands VELK_DEFINE_EVENT_RECORD for Shutdown in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shutdown.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shutdown {
VELK_DEFINE_EVENT_RECORD(Shutdown)
}
