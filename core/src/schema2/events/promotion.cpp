/*
 * Expands the event_ops_impl.hpp definitions for the Promotion record in this unit.
 */
#include "schema2/events/promotion.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::promotion {
VELK_DEFINE_EVENT_RECORD(Promotion)
}
