/*
 * Expands VELK_DEFINE_EVENT_RECORD for ModuleBuyAndStore after including event_ops_impl.hpp.
 */
#include "schema2/events/module_buy_and_store.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::module_buy_and_store {
VELK_DEFINE_EVENT_RECORD(ModuleBuyAndStore)
}
