/*
 * Emits the TradeMicroResources event-record definitions from the shared implementation header, in
 * this source file.
 */
#include "schema2/events/trade_micro_resources.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::trade_micro_resources {
VELK_DEFINE_EVENT_RECORD(TradeMicroResources)
}
