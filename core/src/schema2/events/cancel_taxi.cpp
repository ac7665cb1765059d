/*
 * Expands the shared event-record definitions for CancelTaxi through the implementation header.
 */
#include "schema2/events/cancel_taxi.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cancel_taxi {
VELK_DEFINE_EVENT_RECORD(CancelTaxi)
}
