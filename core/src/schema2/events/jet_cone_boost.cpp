/*
 * Defines the JetConeBoost event operations through the shared implementation macro.
 */
#include "schema2/events/jet_cone_boost.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::jet_cone_boost {
VELK_DEFINE_EVENT_RECORD(JetConeBoost)
}
