/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayFastTrack record in this unit.
 */
#include "schema2/events/powerplay_fast_track.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_fast_track {
VELK_DEFINE_EVENT_RECORD(PowerplayFastTrack)
}
