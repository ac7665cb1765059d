/*
 * Defines the MassModuleStore event operations through the shared implementation macro.
 */
#include "schema2/events/mass_module_store.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mass_module_store {
VELK_DEFINE_EVENT_RECORD(MassModuleStore)
}
