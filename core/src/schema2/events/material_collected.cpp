/*
 * Defines the MaterialCollected event operations through the shared implementation macro.
 */
#include "schema2/events/material_collected.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::material_collected {
VELK_DEFINE_EVENT_RECORD(MaterialCollected)
}
