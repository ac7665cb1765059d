/*
 * Includes the FSSAllBodiesFound header, then event_ops_impl.hpp, and expands
 * VELK_DEFINE_EVENT_RECORD for it.
 */
#include "schema2/events/fss_all_bodies_found.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::fss_all_bodies_found {
VELK_DEFINE_EVENT_RECORD(FSSAllBodiesFound)
}
