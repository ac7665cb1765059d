/*
 * Includes the record header, then event_ops_impl.hpp, to define Statistics' event operations.
 */
#include "schema2/events/statistics.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::statistics {
VELK_DEFINE_EVENT_RECORD(Statistics)
}
