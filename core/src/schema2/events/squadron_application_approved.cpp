/*
 * Expands VELK_DEFINE_EVENT_RECORD for SquadronApplicationApproved in its namespace, after
 * including event_ops_impl.hpp.
 */
#include "schema2/events/squadron_application_approved.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::squadron_application_approved {
VELK_DEFINE_EVENT_RECORD(SquadronApplicationApproved)
}
