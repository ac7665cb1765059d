#pragma once
// How events move the commander: the star system, body and station, the
// docked, on-foot, taxi and dropship flags, and the multicrew captain and
// role.

#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Applies the event's change of place or mode of travel; other kinds are
// ignored. The game load's forgetting of the place is a game-load rule.
void apply_location(state::GameState& state, const schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
