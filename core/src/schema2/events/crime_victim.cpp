/*
 * Expands VELK_DEFINE_EVENT_RECORD for CrimeVictim, with event_ops_impl.hpp included first.
 */
#include "schema2/events/crime_victim.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::crime_victim {
VELK_DEFINE_EVENT_RECORD(CrimeVictim)
}
