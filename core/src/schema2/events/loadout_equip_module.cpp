/*
 * Defines the LoadoutEquipModule event operations through the shared implementation macro.
 */
#include "schema2/events/loadout_equip_module.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::loadout_equip_module {
VELK_DEFINE_EVENT_RECORD(LoadoutEquipModule)
}
