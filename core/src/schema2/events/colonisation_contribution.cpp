/*
 * Expands VELK_DEFINE_EVENT_RECORD for ColonisationContribution, with event_ops_impl.hpp included
 * first.
 */
#include "schema2/events/colonisation_contribution.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::colonisation_contribution {
VELK_DEFINE_EVENT_RECORD(ColonisationContribution)
}
