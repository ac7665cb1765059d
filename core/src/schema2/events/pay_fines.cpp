/*
 * Expands the event_ops_impl.hpp definitions for the PayFines record in this translation unit.
 */
#include "schema2/events/pay_fines.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::pay_fines {
VELK_DEFINE_EVENT_RECORD(PayFines)
}
