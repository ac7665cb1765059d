/*
 * Expands the event_ops_impl.hpp definitions for the RedeemVoucher record in this unit.
 */
#include "schema2/events/redeem_voucher.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::redeem_voucher {
VELK_DEFINE_EVENT_RECORD(RedeemVoucher)
}
