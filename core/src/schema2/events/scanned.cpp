/*
 * Expands VELK_DEFINE_EVENT_RECORD for Scanned in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/scanned.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::scanned {
VELK_DEFINE_EVENT_RECORD(Scanned)
}
