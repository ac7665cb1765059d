/*
 * Includes the record header, then event_ops_impl.hpp, to define StartJump's event operations.
 */
#include "schema2/events/start_jump.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::start_jump {
VELK_DEFINE_EVENT_RECORD(StartJump)
}
