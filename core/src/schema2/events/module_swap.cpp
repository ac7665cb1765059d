/*
 * Expands VELK_DEFINE_EVENT_RECORD for ModuleSwap after including event_ops_impl.hpp.
 */
#include "schema2/events/module_swap.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::module_swap {
VELK_DEFINE_EVENT_RECORD(ModuleSwap)
}
