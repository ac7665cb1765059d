/*
 * Expands VELK_DEFINE_EVENT_RECORD for SellDrones in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/sell_drones.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::sell_drones {
VELK_DEFINE_EVENT_RECORD(SellDrones)
}
