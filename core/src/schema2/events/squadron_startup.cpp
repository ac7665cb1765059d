/*
 * Includes the record header, then event_ops_impl.hpp, to define SquadronStartup's event
 * operations.
 */
#include "schema2/events/squadron_startup.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::squadron_startup {
VELK_DEFINE_EVENT_RECORD(SquadronStartup)
}
