/*
 * Expands the event_ops_impl.hpp definitions for the ProspectedAsteroid record in this unit.
 */
#include "schema2/events/prospected_asteroid.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::prospected_asteroid {
VELK_DEFINE_EVENT_RECORD(ProspectedAsteroid)
}
