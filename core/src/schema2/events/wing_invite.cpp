/*
 * Emits the WingInvite event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/wing_invite.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::wing_invite {
VELK_DEFINE_EVENT_RECORD(WingInvite)
}
