/*
 * Includes the FSDTarget header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD for
 * FSDTarget.
 */
#include "schema2/events/fsd_target.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fsd_target {
VELK_DEFINE_EVENT_RECORD(FSDTarget)
}
