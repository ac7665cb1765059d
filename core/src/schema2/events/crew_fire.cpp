/*
 * Expands VELK_DEFINE_EVENT_RECORD for CrewFire, with event_ops_impl.hpp included first.
 */
#include "schema2/events/crew_fire.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::crew_fire {
VELK_DEFINE_EVENT_RECORD(CrewFire)
}
