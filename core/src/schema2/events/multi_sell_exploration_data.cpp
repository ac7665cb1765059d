/*
 * Expands VELK_DEFINE_EVENT_RECORD for MultiSellExplorationData after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/multi_sell_exploration_data.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::multi_sell_exploration_data {
VELK_DEFINE_EVENT_RECORD(MultiSellExplorationData)
}
