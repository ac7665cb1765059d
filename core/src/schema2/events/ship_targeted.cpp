/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipTargeted in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/ship_targeted.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::ship_targeted {
VELK_DEFINE_EVENT_RECORD(ShipTargeted)
}
