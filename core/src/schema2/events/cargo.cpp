/*
 * Expands the shared event-record definitions for Cargo through the implementation header.
 */
#include "schema2/events/cargo.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cargo {
VELK_DEFINE_EVENT_RECORD(Cargo)
}
