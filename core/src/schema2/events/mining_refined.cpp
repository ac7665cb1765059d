/*
 * Expands VELK_DEFINE_EVENT_RECORD for MiningRefined after including event_ops_impl.hpp.
 */
#include "schema2/events/mining_refined.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::mining_refined {
VELK_DEFINE_EVENT_RECORD(MiningRefined)
}
