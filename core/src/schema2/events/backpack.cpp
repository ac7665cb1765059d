/*
 * Defines Backpack_ops; the item records' readers come in through the Backpack instantiation.
 */
#include "schema2/events/backpack.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::backpack {
VELK_DEFINE_EVENT_RECORD(Backpack)
}
