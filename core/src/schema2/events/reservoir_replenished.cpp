/*
 * Expands the event_ops_impl.hpp definitions for the ReservoirReplenished record in this unit.
 */
#include "schema2/events/reservoir_replenished.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::reservoir_replenished {
VELK_DEFINE_EVENT_RECORD(ReservoirReplenished)
}
