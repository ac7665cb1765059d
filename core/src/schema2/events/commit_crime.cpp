/*
 * Expands VELK_DEFINE_EVENT_RECORD for CommitCrime, with event_ops_impl.hpp included first.
 */
#include "schema2/events/commit_crime.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::commit_crime {
VELK_DEFINE_EVENT_RECORD(CommitCrime)
}
