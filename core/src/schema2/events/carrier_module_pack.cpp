/*
 * Expands the event-record definitions for CarrierModulePack through the implementation header.
 */
#include "schema2/events/carrier_module_pack.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_module_pack {
VELK_DEFINE_EVENT_RECORD(CarrierModulePack)
}
