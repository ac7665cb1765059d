/*
 * Expands the event-record definitions for CollectCargo through the implementation header.
 */
#include "schema2/events/collect_cargo.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::collect_cargo {
VELK_DEFINE_EVENT_RECORD(CollectCargo)
}
