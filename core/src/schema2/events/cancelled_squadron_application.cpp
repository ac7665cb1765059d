/*
 * Expands the event-record definitions for CancelledSquadronApplication, which needs the
 * implementation header.
 */
#include "schema2/events/cancelled_squadron_application.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cancelled_squadron_application {
VELK_DEFINE_EVENT_RECORD(CancelledSquadronApplication)
}
