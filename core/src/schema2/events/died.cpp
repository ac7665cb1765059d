/*
 * Expands VELK_DEFINE_EVENT_RECORD for Died, after including event_ops_impl.hpp.
 */
#include "schema2/events/died.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::died {
VELK_DEFINE_EVENT_RECORD(Died)
}
