/*
 * Defines Bounty_ops, instantiating the generic reader and writer for Bounty here.
 */
#include "schema2/events/bounty.hpp"

#include "schema2/event_ops_impl.hpp"

namespace velk_core::schema2::bounty {
VELK_DEFINE_EVENT_RECORD(Bounty)
}
