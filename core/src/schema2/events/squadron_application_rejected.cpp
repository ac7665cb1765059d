/*
 * Expands VELK_DEFINE_EVENT_RECORD for SquadronApplicationRejected in its namespace, after
 * including event_ops_impl.hpp.
 */
#include "schema2/events/squadron_application_rejected.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::squadron_application_rejected {
VELK_DEFINE_EVENT_RECORD(SquadronApplicationRejected)
}
