/*
 * Expands the event_ops_impl.hpp definitions for the lenient Resupply record in this unit.
 */
#include "schema2/events/resupply.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::resupply {
VELK_DEFINE_EVENT_RECORD(Resupply)
}
