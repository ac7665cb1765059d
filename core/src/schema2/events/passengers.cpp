/*
 * Expands VELK_DEFINE_EVENT_RECORD for Passengers after including event_ops_impl.hpp.
 */
#include "schema2/events/passengers.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::passengers {
VELK_DEFINE_EVENT_RECORD(Passengers)
}
