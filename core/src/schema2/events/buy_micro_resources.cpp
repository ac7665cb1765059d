/*
 * Defines BuyMicroResources_ops; the item reader comes in through the record's own instantiation.
 */
#include "schema2/events/buy_micro_resources.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::buy_micro_resources {
VELK_DEFINE_EVENT_RECORD(BuyMicroResources)
}
