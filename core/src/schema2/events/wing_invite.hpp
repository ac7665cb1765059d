/*
 * Declares the WingInvite event record, which requires a Name and a timestamp beside the event
 * name.
 */
#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::wing_invite {

// An invitation into a wing.
struct WingInvite {
    Text event;
    Text Name;
    Timestamp timestamp;
};
VELK_RECORD(WingInvite, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(Name),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(WingInvite)

}  // namespace velk_core::schema2::wing_invite
