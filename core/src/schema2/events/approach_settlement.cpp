/*
 * Defines ApproachSettlement_ops from the generic reader and writer instantiated for this record.
 */
#include "schema2/events/approach_settlement.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::approach_settlement {
VELK_DEFINE_EVENT_RECORD(ApproachSettlement)
}
