/*
 * Expands the event_ops_impl.hpp definitions for the Rank record in this unit.
 */
#include "schema2/events/rank.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::rank {
VELK_DEFINE_EVENT_RECORD(Rank)
}
