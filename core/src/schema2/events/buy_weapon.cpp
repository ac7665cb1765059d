/*
 * Defines BuyWeapon_ops, instantiating the generic reader, writer and destroy for this record.
 */
#include "schema2/events/buy_weapon.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::buy_weapon {
VELK_DEFINE_EVENT_RECORD(BuyWeapon)
}
