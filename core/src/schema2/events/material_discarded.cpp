/*
 * Defines the MaterialDiscarded event operations through the shared implementation macro.
 */
#include "schema2/events/material_discarded.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::material_discarded {
VELK_DEFINE_EVENT_RECORD(MaterialDiscarded)
}
