/*
 * Expands VELK_DEFINE_EVENT_RECORD for Docked, after including event_ops_impl.hpp.
 */
#include "schema2/events/docked.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::docked {
VELK_DEFINE_EVENT_RECORD(Docked)
}
