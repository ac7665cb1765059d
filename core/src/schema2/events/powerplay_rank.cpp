/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayRank record in this unit.
 */
#include "schema2/events/powerplay_rank.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_rank {
VELK_DEFINE_EVENT_RECORD(PowerplayRank)
}
