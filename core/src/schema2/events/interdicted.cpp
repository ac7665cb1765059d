/*
 * Defines the Interdicted event operations through the shared implementation macro.
 */
#include "schema2/events/interdicted.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::interdicted {
VELK_DEFINE_EVENT_RECORD(Interdicted)
}
