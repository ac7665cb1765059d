#pragma once
// How the events that open a journal file or a commander's game change the
// state: the file header starts it anew, the game load sets the commander's
// money, content and mode, the commander event marks a commander in game.

#include "journal/rules/rule.hpp"
#include "schema2/events/commander.hpp"
#include "schema2/events/fileheader.hpp"
#include "schema2/events/load_game.hpp"

namespace velk_core::journal::rules::game_load_rules {

void start_file(Tracked& tracked, const schema2::fileheader::Fileheader& header);
void begin_game(state::GameState& state, const schema2::load_game::LoadGame& load);
void enter_game(Tracked& tracked, const schema2::commander::Commander& commander);

// `Fileheader`, `LoadGame` and `Commander`.
inline constexpr KindRule rules[] = {
    rule<start_file>(),
    rule<begin_game>(),
    rule<enter_game>(),
};

}  // namespace velk_core::journal::rules::game_load_rules
