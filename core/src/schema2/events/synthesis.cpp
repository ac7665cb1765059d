/*
 * Emits the Synthesis event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/synthesis.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::synthesis {
VELK_DEFINE_EVENT_RECORD(Synthesis)
}
