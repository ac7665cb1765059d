#include "state/snapshots.hpp"

namespace velk_core::state {

const StateSnapshot& Snapshots::of(const GameState& state) {
    if (last_ && !maybe_changed_) return last_;
    // A rule copies a part before it changes it, so parts that are still
    // the snapshot's are unchanged, and comparing the rest is cheap.
    if (!last_ || !state.shares_parts_with(*last_) || !(state == *last_))
        last_ = std::make_shared<const GameState>(state);
    maybe_changed_ = false;
    return last_;
}

}  // namespace velk_core::state
