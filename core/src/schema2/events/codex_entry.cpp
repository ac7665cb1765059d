/*
 * Expands the shared event-record definitions for CodexEntry through the implementation header.
 */
#include "schema2/events/codex_entry.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::codex_entry {
VELK_DEFINE_EVENT_RECORD(CodexEntry)
}
