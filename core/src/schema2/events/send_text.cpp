/*
 * Expands VELK_DEFINE_EVENT_RECORD for SendText in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/send_text.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::send_text {
VELK_DEFINE_EVENT_RECORD(SendText)
}
