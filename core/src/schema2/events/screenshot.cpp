/*
 * Expands VELK_DEFINE_EVENT_RECORD for Screenshot in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/screenshot.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::screenshot {
VELK_DEFINE_EVENT_RECORD(Screenshot)
}
