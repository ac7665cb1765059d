/*
 * Expands VELK_DEFINE_EVENT_RECORD for PayBounties after including event_ops_impl.hpp.
 */
#include "schema2/events/pay_bounties.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::pay_bounties {
VELK_DEFINE_EVENT_RECORD(PayBounties)
}
