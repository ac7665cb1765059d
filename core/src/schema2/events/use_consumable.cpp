/*
 * Emits the UseConsumable event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/use_consumable.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::use_consumable {
VELK_DEFINE_EVENT_RECORD(UseConsumable)
}
