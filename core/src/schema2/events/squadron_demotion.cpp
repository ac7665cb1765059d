/*
 * Expands VELK_DEFINE_EVENT_RECORD for SquadronDemotion in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/squadron_demotion.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::squadron_demotion {
VELK_DEFINE_EVENT_RECORD(SquadronDemotion)
}
