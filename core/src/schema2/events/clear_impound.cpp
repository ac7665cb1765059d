/*
 * Expands the event-record definitions for ClearImpound through the implementation header.
 */
#include "schema2/events/clear_impound.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::clear_impound {
VELK_DEFINE_EVENT_RECORD(ClearImpound)
}
