/*
 * Expands VELK_DEFINE_EVENT_RECORD for ShipyardBankDeposit in its namespace, after including
 * event_ops_impl.hpp.
 */
#include "schema2/events/shipyard_bank_deposit.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::shipyard_bank_deposit {
VELK_DEFINE_EVENT_RECORD(ShipyardBankDeposit)
}
