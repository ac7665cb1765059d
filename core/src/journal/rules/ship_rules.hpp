#pragma once
// How events change the current ship and single fitted modules between two
// loadouts: naming, buying and swapping ships, buying, selling, storing and
// swapping modules, and engineering a module.

#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Applies the event's change of ship or modules; other kinds are ignored.
void apply_ship(state::GameState& state, const schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
