#pragma once
// How the events that open a journal file or a commander's game change the
// state: the file header starts it anew, the game load sets the commander's
// money, content and mode, the commander event marks a commander in game.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// `Fileheader`, `LoadGame` and `Commander`.
std::span<const KindRule> game_load_rules();

}  // namespace velk_core::journal::rules
