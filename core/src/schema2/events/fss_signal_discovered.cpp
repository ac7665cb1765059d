/*
 * Includes the FSSSignalDiscovered header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/fss_signal_discovered.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fss_signal_discovered {
VELK_DEFINE_EVENT_RECORD(FSSSignalDiscovered)
}
