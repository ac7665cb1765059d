/*
 * Defines the Materials event operations through the shared implementation macro.
 */
#include "schema2/events/materials.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::materials {
VELK_DEFINE_EVENT_RECORD(Materials)
}
