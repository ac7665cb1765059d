/*
 * Expands the event-record definitions for CarrierBankTransfer through the implementation header.
 */
#include "schema2/events/carrier_bank_transfer.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::carrier_bank_transfer {
VELK_DEFINE_EVENT_RECORD(CarrierBankTransfer)
}
