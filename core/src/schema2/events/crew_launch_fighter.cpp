/*
 * Expands VELK_DEFINE_EVENT_RECORD for CrewLaunchFighter, with event_ops_impl.hpp included first.
 */
#include "schema2/events/crew_launch_fighter.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::crew_launch_fighter {
VELK_DEFINE_EVENT_RECORD(CrewLaunchFighter)
}
