/*
 * Defines ApproachBody_ops, instantiating the generic reader, writer and destroy for this record.
 */
#include "schema2/events/approach_body.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::approach_body {
VELK_DEFINE_EVENT_RECORD(ApproachBody)
}
