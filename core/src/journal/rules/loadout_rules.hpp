#pragma once
// How a loadout, the game's whole description of the current ship, replaces
// the ship part of the state.

#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Applies a `Loadout` event; other kinds are ignored, and so is the loadout
// of a fighter or a surface vehicle, which is not the commander's ship.
void apply_loadout(state::GameState& state, const schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
