/*
 * Expands VELK_DEFINE_EVENT_RECORD for SquadronCreated in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/squadron_created.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::squadron_created {
VELK_DEFINE_EVENT_RECORD(SquadronCreated)
}
