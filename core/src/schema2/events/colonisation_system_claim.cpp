/*
 * Expands VELK_DEFINE_EVENT_RECORD for ColonisationSystemClaim, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/colonisation_system_claim.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::colonisation_system_claim {
VELK_DEFINE_EVENT_RECORD(ColonisationSystemClaim)
}
