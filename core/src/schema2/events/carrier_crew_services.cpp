/*
 * Expands the event-record definitions for CarrierCrewServices through the implementation header.
 */
#include "schema2/events/carrier_crew_services.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_crew_services {
VELK_DEFINE_EVENT_RECORD(CarrierCrewServices)
}
