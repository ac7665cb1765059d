/*
 * Defines the MaterialDiscovered event operations through the shared implementation macro.
 */
#include "schema2/events/material_discovered.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::material_discovered {
VELK_DEFINE_EVENT_RECORD(MaterialDiscovered)
}
