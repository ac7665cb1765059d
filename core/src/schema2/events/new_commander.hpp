/*
 * Declares the NewCommander record and registers it strictly, with every field required.
 */
#pragma once
#include <string>

#include "schema2/event_ops.hpp"
#include "schema2/record.hpp"

namespace velk_core::schema2::new_commander {

// A newly created commander.
struct NewCommander {
    Text event;
    // FID is kept as a text, not a number.
    Text FID;
    Text Name;
    Text Package;
    Timestamp timestamp;
};
VELK_RECORD(NewCommander, strict,
    VELK_EVENT_NAME,
    VELK_REQUIRED(FID),
    VELK_REQUIRED(Name),
    VELK_REQUIRED(Package),
    VELK_REQUIRED(timestamp))
VELK_EVENT_RECORD(NewCommander)

}  // namespace velk_core::schema2::new_commander
