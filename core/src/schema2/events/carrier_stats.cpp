/*
 * Expands the shared event-record definitions for CarrierStats through the implementation header.
 */
#include "schema2/events/carrier_stats.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_stats {
VELK_DEFINE_EVENT_RECORD(CarrierStats)
}
