/*
 * Expands VELK_DEFINE_EVENT_RECORD for Music after including event_ops_impl.hpp.
 */
#include "schema2/events/music.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::music {
VELK_DEFINE_EVENT_RECORD(Music)
}
