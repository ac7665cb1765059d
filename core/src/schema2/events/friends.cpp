/*
 * Includes the Friends header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD for
 * Friends.
 */
#include "schema2/events/friends.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::friends {
VELK_DEFINE_EVENT_RECORD(Friends)
}
