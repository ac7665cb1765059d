/*
 * Defines the HeatDamage event operations through the shared implementation macro.
 */
#include "schema2/events/heat_damage.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::heat_damage {
VELK_DEFINE_EVENT_RECORD(HeatDamage)
}
