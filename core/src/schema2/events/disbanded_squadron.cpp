/*
 * Expands VELK_DEFINE_EVENT_RECORD for DisbandedSquadron, with event_ops_impl.hpp included first.
 */
#include "schema2/events/disbanded_squadron.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::disbanded_squadron {
VELK_DEFINE_EVENT_RECORD(DisbandedSquadron)
}
