#pragma once
// How the events that open a journal file or a commander's game change the
// state: the file header starts it anew, the game load sets the commander's
// money, content and mode, the commander event marks a commander in game.

#include "schema2/events/commander.hpp"
#include "schema2/events/fileheader.hpp"
#include "schema2/events/load_game.hpp"
#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Applies one of the three events below; other kinds are ignored.
void apply_game_load(state::GameState& state, bool& in_game, const schema2::JournalEvent& event);

void apply_fileheader(state::GameState& state, bool& in_game, const schema2::fileheader::Fileheader& header);
void apply_load_game(state::GameState& state, const schema2::load_game::LoadGame& load);
void apply_commander(state::GameState& state, bool& in_game, const schema2::commander::Commander& commander);

}  // namespace velk_core::journal::rules
