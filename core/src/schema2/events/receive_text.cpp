/*
 * Expands the event_ops_impl.hpp definitions for the ReceiveText record in this unit.
 */
#include "schema2/events/receive_text.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::receive_text {
VELK_DEFINE_EVENT_RECORD(ReceiveText)
}
