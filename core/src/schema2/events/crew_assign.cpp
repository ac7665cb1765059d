/*
 * Expands VELK_DEFINE_EVENT_RECORD for CrewAssign, after including event_ops_impl.hpp.
 */
#include "schema2/events/crew_assign.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::crew_assign {
VELK_DEFINE_EVENT_RECORD(CrewAssign)
}
