/*
 * Includes the EscapeInterdiction header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/escape_interdiction.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::escape_interdiction {
VELK_DEFINE_EVENT_RECORD(EscapeInterdiction)
}
