/*
 * Defines the HeatWarning event operations through the shared implementation macro.
 */
#include "schema2/events/heat_warning.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::heat_warning {
VELK_DEFINE_EVENT_RECORD(HeatWarning)
}
