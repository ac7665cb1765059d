/*
 * Expands VELK_DEFINE_EVENT_RECORD for SharedBookmarkToSquadron in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shared_bookmark_to_squadron.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shared_bookmark_to_squadron {
VELK_DEFINE_EVENT_RECORD(SharedBookmarkToSquadron)
}
