/*
 * Expands VELK_DEFINE_EVENT_RECORD for SellWeapon in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/sell_weapon.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::sell_weapon {
VELK_DEFINE_EVENT_RECORD(SellWeapon)
}
