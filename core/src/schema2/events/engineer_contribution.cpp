/*
 * Includes the EngineerContribution header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/engineer_contribution.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::engineer_contribution {
VELK_DEFINE_EVENT_RECORD(EngineerContribution)
}
