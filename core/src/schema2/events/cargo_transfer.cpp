/*
 * Expands the shared event-record definitions for CargoTransfer through the implementation header.
 */
#include "schema2/events/cargo_transfer.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::cargo_transfer {
VELK_DEFINE_EVENT_RECORD(CargoTransfer)
}
