/*
 * Expands VELK_DEFINE_EVENT_RECORD for ScientificResearch in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/scientific_research.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::scientific_research {
VELK_DEFINE_EVENT_RECORD(ScientificResearch)
}
