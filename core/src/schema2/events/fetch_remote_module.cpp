/*
 * Includes the FetchRemoteModule header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/fetch_remote_module.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fetch_remote_module {
VELK_DEFINE_EVENT_RECORD(FetchRemoteModule)
}
