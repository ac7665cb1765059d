/*
 * Includes the FuelScoop header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD for
 * FuelScoop.
 */
#include "schema2/events/fuel_scoop.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fuel_scoop {
VELK_DEFINE_EVENT_RECORD(FuelScoop)
}
