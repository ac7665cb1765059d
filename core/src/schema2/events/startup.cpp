/*
 * Includes the record header, then event_ops_impl.hpp, to define StartUp's event operations.
 */
#include "schema2/events/startup.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::startup {
VELK_DEFINE_EVENT_RECORD(StartUp)
}
