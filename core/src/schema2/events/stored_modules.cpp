/*
 * Includes the record header, then event_ops_impl.hpp, to define StoredModules' event operations.
 */
#include "schema2/events/stored_modules.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::stored_modules {
VELK_DEFINE_EVENT_RECORD(StoredModules)
}
