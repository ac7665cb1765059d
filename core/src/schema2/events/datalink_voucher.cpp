/*
 * Expands VELK_DEFINE_EVENT_RECORD for DatalinkVoucher, after including event_ops_impl.hpp.
 */
#include "schema2/events/datalink_voucher.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::datalink_voucher {
VELK_DEFINE_EVENT_RECORD(DatalinkVoucher)
}
