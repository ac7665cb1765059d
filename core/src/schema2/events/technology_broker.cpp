/*
 * Emits the TechnologyBroker event-record definitions from the shared implementation header, in
 * this source file.
 */
#include "schema2/events/technology_broker.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::technology_broker {
VELK_DEFINE_EVENT_RECORD(TechnologyBroker)
}
