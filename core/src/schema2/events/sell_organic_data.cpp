/*
 * Expands VELK_DEFINE_EVENT_RECORD for SellOrganicData in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/sell_organic_data.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::sell_organic_data {
VELK_DEFINE_EVENT_RECORD(SellOrganicData)
}
