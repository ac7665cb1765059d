/*
 * Expands VELK_DEFINE_EVENT_RECORD for SellMicroResources in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/sell_micro_resources.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::sell_micro_resources {
VELK_DEFINE_EVENT_RECORD(SellMicroResources)
}
