/*
 * Expands VELK_DEFINE_EVENT_RECORD for ModuleSellRemote after including event_ops_impl.hpp.
 */
#include "schema2/events/module_sell_remote.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::module_sell_remote {
VELK_DEFINE_EVENT_RECORD(ModuleSellRemote)
}
