/*
 * Includes the record header, then event_ops_impl.hpp, to define SRVDestroyed's event operations.
 */
#include "schema2/events/srv_destroyed.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::srv_destroyed {
VELK_DEFINE_EVENT_RECORD(SRVDestroyed)
}
