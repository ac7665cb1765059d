/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipLockerBackpack in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/ship_locker_backpack.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::ship_locker_backpack {
VELK_DEFINE_EVENT_RECORD(ShipLockerBackpack)
}
