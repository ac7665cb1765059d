/*
 * Expands VELK_DEFINE_EVENT_RECORD for SelfDestruct in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/self_destruct.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::self_destruct {
VELK_DEFINE_EVENT_RECORD(SelfDestruct)
}
