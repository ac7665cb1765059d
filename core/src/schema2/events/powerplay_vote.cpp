/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayVote record in this unit.
 */
#include "schema2/events/powerplay_vote.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_vote {
VELK_DEFINE_EVENT_RECORD(PowerplayVote)
}
