/*
 * Defines the LeftSquadron event operations through the shared implementation macro.
 */
#include "schema2/events/left_squadron.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::left_squadron {
VELK_DEFINE_EVENT_RECORD(LeftSquadron)
}
