#pragma once
// How priced events move the commander's credit balance.

#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Subtracts what the event cost or adds what it paid. The amount is taken as
// the event gives it, never checked against the balance, and the balance
// wraps like the 64-bit value it is. Kinds that move no money are ignored;
// the game load, which sets the balance, is a game-load rule.
void apply_credits(state::GameState& state, const schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
