/*
 * Includes the EjectCargo header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD
 * for EjectCargo.
 */
#include "schema2/events/eject_cargo.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::eject_cargo {
VELK_DEFINE_EVENT_RECORD(EjectCargo)
}
