/*
 * Emits the SystemsShutdown event-record definitions from the shared implementation header, in
 * this source file.
 */
#include "schema2/events/systems_shutdown.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::systems_shutdown {
VELK_DEFINE_EVENT_RECORD(SystemsShutdown)
}
