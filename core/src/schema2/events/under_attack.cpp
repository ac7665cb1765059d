/*
 * Emits the UnderAttack event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/under_attack.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::under_attack {
VELK_DEFINE_EVENT_RECORD(UnderAttack)
}
