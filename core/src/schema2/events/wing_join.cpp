/*
 * Emits the WingJoin event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/wing_join.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::wing_join {
VELK_DEFINE_EVENT_RECORD(WingJoin)
}
