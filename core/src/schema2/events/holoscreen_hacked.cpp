/*
 * Defines the HoloscreenHacked event operations through the shared implementation macro.
 */
#include "schema2/events/holoscreen_hacked.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::holoscreen_hacked {
VELK_DEFINE_EVENT_RECORD(HoloscreenHacked)
}
