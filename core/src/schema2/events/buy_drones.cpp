/*
 * Defines BuyDrones_ops, instantiating the generic reader, writer and destroy for this record.
 */
#include "schema2/events/buy_drones.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::buy_drones {
VELK_DEFINE_EVENT_RECORD(BuyDrones)
}
