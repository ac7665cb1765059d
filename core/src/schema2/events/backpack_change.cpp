/*
 * Defines BackpackChange_ops, whose kind comes from looking up the record's name.
 */
#include "schema2/events/backpack_change.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::backpack_change {
VELK_DEFINE_EVENT_RECORD(BackpackChange)
}
