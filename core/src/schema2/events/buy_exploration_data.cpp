/*
 * Defines BuyExplorationData_ops from the generic reader and writer instantiated for this record.
 */
#include "schema2/events/buy_exploration_data.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::buy_exploration_data {
VELK_DEFINE_EVENT_RECORD(BuyExplorationData)
}
