/*
 * Includes the Fileheader header, then event_ops_impl.hpp, and expands VELK_DEFINE_EVENT_RECORD
 * for Fileheader.
 */
#include "schema2/events/fileheader.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fileheader {
VELK_DEFINE_EVENT_RECORD(Fileheader)
}
