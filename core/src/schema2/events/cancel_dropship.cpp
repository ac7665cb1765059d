/*
 * Expands the shared event-record definitions for CancelDropship through the implementation
 * header.
 */
#include "schema2/events/cancel_dropship.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cancel_dropship {
VELK_DEFINE_EVENT_RECORD(CancelDropship)
}
