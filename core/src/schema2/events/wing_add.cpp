/*
 * Emits the WingAdd event-record definitions from the shared implementation header, in this source
 * file.
 */
#include "schema2/events/wing_add.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::wing_add {
VELK_DEFINE_EVENT_RECORD(WingAdd)
}
