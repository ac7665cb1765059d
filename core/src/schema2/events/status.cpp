/*
 * Includes the record header, then event_ops_impl.hpp, to define Status's event operations.
 */
#include "schema2/events/status.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::status {
VELK_DEFINE_EVENT_RECORD(Status)
}
