#pragma once
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal {

// An error sent on the output channel: a journal line or companion file that
// is no valid event, or a companion file that cannot be opened. Python sees
// `message` as the text of a RuntimeError.
struct WatchError {
    std::string message;
};

// One emitted event with a copy of the state taken after it.
// The state travels by pointer: the receiver (Python) takes it over whole,
// without moving its many fields again.
struct StateAndEvent {
    std::unique_ptr<state::GameState> state;
    schema2::JournalEvent event;
};

// The message of the output channel.
using WatchResult = std::variant<StateAndEvent, WatchError>;

}  // namespace velk_core::journal
