/*
 * Includes the Embark header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD for
 * Embark.
 */
#include "schema2/events/embark.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::embark {
VELK_DEFINE_EVENT_RECORD(Embark)
}
