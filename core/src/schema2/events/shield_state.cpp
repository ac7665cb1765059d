/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShieldState in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shield_state.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shield_state {
VELK_DEFINE_EVENT_RECORD(ShieldState)
}
