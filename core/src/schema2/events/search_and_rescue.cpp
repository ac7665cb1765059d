/*
 * Expands VELK_DEFINE_EVENT_RECORD for SearchAndRescue in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/search_and_rescue.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::search_and_rescue {
VELK_DEFINE_EVENT_RECORD(SearchAndRescue)
}
