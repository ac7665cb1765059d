/*
 * Expands VELK_DEFINE_EVENT_RECORD for Commander, after including event_ops_impl.hpp.
 */
#include "schema2/events/commander.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::commander {
VELK_DEFINE_EVENT_RECORD(Commander)
}
