#pragma once
#include <string>
#include <utility>
#include <variant>

#include "journal/result_backlog.hpp"
#include "schema2/journal_event.hpp"
#include "state/snapshots.hpp"

namespace velk_core::journal {

// An error sent on the output channel: a journal line or companion file that
// is no valid event, or a companion file that cannot be opened. Python sees
// `message` as the text of a RuntimeError.
struct WatchError {
    std::string message;
    BacklogEntry waiting{};  // counts the result while it waits (result_backlog.hpp)
};

// One emitted event with a snapshot of the state taken after it. Results
// of events that changed nothing share one snapshot; the receiver (Python)
// holds it as long as it likes, and it never changes.
struct StateAndEvent {
    state::StateSnapshot state;
    schema2::JournalEvent event;
    BacklogEntry waiting{};  // counts the result while it waits (result_backlog.hpp)
};

// The message of the output channel.
using WatchResult = std::variant<StateAndEvent, WatchError>;

}  // namespace velk_core::journal
