/*
 * Expands VELK_DEFINE_EVENT_RECORD for ColonisationBeaconDeployed, with event_ops_impl.hpp
 * included first.
 */
#include "schema2/events/colonisation_beacon_deployed.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::colonisation_beacon_deployed {
VELK_DEFINE_EVENT_RECORD(ColonisationBeaconDeployed)
}
