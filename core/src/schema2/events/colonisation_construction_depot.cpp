/*
 * Expands VELK_DEFINE_EVENT_RECORD for ColonisationConstructionDepot, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/colonisation_construction_depot.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::colonisation_construction_depot {
VELK_DEFINE_EVENT_RECORD(ColonisationConstructionDepot)
}
