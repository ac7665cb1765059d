/*
 * Emits the UpgradeSuit event-record definitions from the shared implementation header, in this
 * source file.
 */
#include "schema2/events/upgrade_suit.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::upgrade_suit {
VELK_DEFINE_EVENT_RECORD(UpgradeSuit)
}
