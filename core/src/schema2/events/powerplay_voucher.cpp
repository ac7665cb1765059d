/*
 * Expands the event_ops_impl.hpp definitions for the PowerplayVoucher record in this unit.
 */
#include "schema2/events/powerplay_voucher.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::powerplay_voucher {
VELK_DEFINE_EVENT_RECORD(PowerplayVoucher)
}
