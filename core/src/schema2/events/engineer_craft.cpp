/*
 * Includes the EngineerCraft header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD
 * for EngineerCraft.
 */
#include "schema2/events/engineer_craft.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::engineer_craft {
VELK_DEFINE_EVENT_RECORD(EngineerCraft)
}
