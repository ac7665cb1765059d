/*
 * Emits the USSDrop event-record definitions from the shared implementation header, in this source
 * file.
 */
#include "schema2/events/uss_drop.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::uss_drop {
VELK_DEFINE_EVENT_RECORD(USSDrop)
}
