/*
 * Expands VELK_DEFINE_EVENT_RECORD for Outfitting after including event_ops_impl.hpp.
 */
#include "schema2/events/outfitting.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::outfitting {
VELK_DEFINE_EVENT_RECORD(Outfitting)
}
