/*
 * Expands VELK_DEFINE_EVENT_RECORD for ModuleInfo after including event_ops_impl.hpp.
 */
#include "schema2/events/module_info.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::module_info {
VELK_DEFINE_EVENT_RECORD(ModuleInfo)
}
