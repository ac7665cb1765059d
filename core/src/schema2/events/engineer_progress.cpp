/*
 * Includes the EngineerProgress header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/engineer_progress.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::engineer_progress {
VELK_DEFINE_EVENT_RECORD(EngineerProgress)
}
