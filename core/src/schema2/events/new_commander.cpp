/*
 * Expands VELK_DEFINE_EVENT_RECORD for NewCommander after including event_ops_impl.hpp.
 */
#include "schema2/events/new_commander.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::new_commander {
VELK_DEFINE_EVENT_RECORD(NewCommander)
}
