/*
 * Expands the shared event-record definitions for CapShipBond through the implementation header.
 */
#include "schema2/events/cap_ship_bond.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cap_ship_bond {
VELK_DEFINE_EVENT_RECORD(CapShipBond)
}
