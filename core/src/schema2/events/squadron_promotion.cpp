/*
 * Includes the record header, then event_ops_impl.hpp, to define SquadronPromotion's event
 * operations.
 */
#include "schema2/events/squadron_promotion.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::squadron_promotion {
VELK_DEFINE_EVENT_RECORD(SquadronPromotion)
}
