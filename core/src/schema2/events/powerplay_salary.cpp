/*
 * Expands the event_ops_impl.hpp definitions for the PowerplaySalary record in this unit.
 */
#include "schema2/events/powerplay_salary.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_salary {
VELK_DEFINE_EVENT_RECORD(PowerplaySalary)
}
