/*
 * Defines the HullDamage event operations through the shared implementation macro.
 */
#include "schema2/events/hull_damage.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::hull_damage {
VELK_DEFINE_EVENT_RECORD(HullDamage)
}
