#pragma once
// How a loadout, the game's whole description of the current ship, replaces
// the ship part of the state.

#include <span>

#include "journal/rules/rule.hpp"

namespace velk_core::journal::rules {

// `Loadout`; the loadout of a fighter or a surface vehicle, which is not the
// commander's ship, changes nothing.
std::span<const KindRule> loadout_rules();

}  // namespace velk_core::journal::rules
