#pragma once
#include <memory>

#include "state/game_state.hpp"

namespace velk_core::state {

// A state as it was when a result left the journal; it never changes.
using StateSnapshot = std::shared_ptr<const GameState>;

// The journal's side of the snapshots: the last one taken, handed out again
// while the state has not changed since, so that an event that changes
// nothing costs one reference.
class Snapshots {
public:
    // The state may have changed since the last snapshot: a rule ran.
    void mark_changed() { maybe_changed_ = true; }

    // A snapshot of `state`, which has changed since the last call only if
    // `mark_changed` said so: the last snapshot again when the state still
    // equals it, else a new one that shares the large parts with the state.
    const StateSnapshot& of(const GameState& state);

private:
    StateSnapshot last_;
    bool maybe_changed_ = true;
};

}  // namespace velk_core::state
