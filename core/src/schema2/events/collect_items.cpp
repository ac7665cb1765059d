/*
 * Expands the event-record definitions for CollectItems through the implementation header.
 */
#include "schema2/events/collect_items.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::collect_items {
VELK_DEFINE_EVENT_RECORD(CollectItems)
}
