/*
 * Expands VELK_DEFINE_EVENT_RECORD for Continued, after including event_ops_impl.hpp.
 */
#include "schema2/events/continued.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::continued {
VELK_DEFINE_EVENT_RECORD(Continued)
}
