/*
 * Defines the KickedFromSquadron event operations through the shared implementation macro.
 */
#include "schema2/events/kicked_from_squadron.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::kicked_from_squadron {
VELK_DEFINE_EVENT_RECORD(KickedFromSquadron)
}
