/*
 * Expands the event_ops_impl.hpp definitions for the SAASignalsFound record in this unit.
 */
#include "schema2/events/saa_signals_found.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::saa_signals_found {
VELK_DEFINE_EVENT_RECORD(SAASignalsFound)
}
