/*
 * Expands VELK_DEFINE_EVENT_RECORD for ModuleBuy after including event_ops_impl.hpp.
 */
#include "schema2/events/module_buy.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::module_buy {
VELK_DEFINE_EVENT_RECORD(ModuleBuy)
}
