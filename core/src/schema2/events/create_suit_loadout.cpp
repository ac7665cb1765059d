/*
 * Expands VELK_DEFINE_EVENT_RECORD for CreateSuitLoadout, with event_ops_impl.hpp included first.
 */
#include "schema2/events/create_suit_loadout.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::create_suit_loadout {
VELK_DEFINE_EVENT_RECORD(CreateSuitLoadout)
}
