/*
 * Expands VELK_DEFINE_EVENT_RECORD for ModuleRetrieve after including event_ops_impl.hpp.
 */
#include "schema2/events/module_retrieve.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::module_retrieve {
VELK_DEFINE_EVENT_RECORD(ModuleRetrieve)
}
