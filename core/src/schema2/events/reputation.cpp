/*
 * Expands the event_ops_impl.hpp definitions for the Reputation record in this unit.
 */
#include "schema2/events/reputation.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::reputation {
VELK_DEFINE_EVENT_RECORD(Reputation)
}
