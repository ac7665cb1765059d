/*
 * Includes the FSDJump header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD for
 * FSDJump.
 */
#include "schema2/events/fsd_jump.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fsd_jump {
VELK_DEFINE_EVENT_RECORD(FSDJump)
}
