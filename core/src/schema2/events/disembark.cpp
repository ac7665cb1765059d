/*
 * Expands VELK_DEFINE_EVENT_RECORD for Disembark, with event_ops_impl.hpp included first.
 */
#include "schema2/events/disembark.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::disembark {
VELK_DEFINE_EVENT_RECORD(Disembark)
}
