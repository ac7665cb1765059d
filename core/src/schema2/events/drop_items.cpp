/*
 * Includes the DropItems header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD for
 * DropItems.
 */
#include "schema2/events/drop_items.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::drop_items {
VELK_DEFINE_EVENT_RECORD(DropItems)
}
