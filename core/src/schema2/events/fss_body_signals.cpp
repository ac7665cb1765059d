/*
 * Includes the FSSBodySignals header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/fss_body_signals.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fss_body_signals {
VELK_DEFINE_EVENT_RECORD(FSSBodySignals)
}
