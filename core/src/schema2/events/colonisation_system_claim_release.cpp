/*
 * Expands VELK_DEFINE_EVENT_RECORD for ColonisationSystemClaimRelease, with event_ops_impl.hpp
 * included first.
 */
#include "schema2/events/colonisation_system_claim_release.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::colonisation_system_claim_release {
VELK_DEFINE_EVENT_RECORD(ColonisationSystemClaimRelease)
}
