/*
 * Expands VELK_DEFINE_EVENT_RECORD for CrewHire, after including event_ops_impl.hpp.
 */
#include "schema2/events/crew_hire.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::crew_hire {
VELK_DEFINE_EVENT_RECORD(CrewHire)
}
