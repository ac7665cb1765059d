/*
 * Expands VELK_DEFINE_EVENT_RECORD for CompleteConstruction, with event_ops_impl.hpp included
 * first.
 */
#include "schema2/events/complete_construction.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::complete_construction {
VELK_DEFINE_EVENT_RECORD(CompleteConstruction)
}
