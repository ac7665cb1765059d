/*
 * Expands the shared event-record definitions for CarrierFinance through the implementation
 * header.
 */
#include "schema2/events/carrier_finance.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_finance {
VELK_DEFINE_EVENT_RECORD(CarrierFinance)
}
