/*
 * Emits the UpgradeWeapon event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/upgrade_weapon.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::upgrade_weapon {
VELK_DEFINE_EVENT_RECORD(UpgradeWeapon)
}
