/*
 * Expands the event_ops_impl.hpp definitions for the Resurrect record in this unit.
 */
#include "schema2/events/resurrect.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::resurrect {
VELK_DEFINE_EVENT_RECORD(Resurrect)
}
