/*
 * Expands VELK_DEFINE_EVENT_RECORD for DeliverPowerMicroResources, with event_ops_impl.hpp
 * included first.
 */
#include "schema2/events/deliver_power_micro_resources.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::deliver_power_micro_resources {
VELK_DEFINE_EVENT_RECORD(DeliverPowerMicroResources)
}
