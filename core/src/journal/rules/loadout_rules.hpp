#pragma once
// How a loadout, the game's whole description of the current ship, replaces
// the ship part of the state.

#include "journal/rules/rule.hpp"
#include "schema2/events/loadout.hpp"

namespace velk_core::journal::rules::loadout_rules {

void describe_ship(state::GameState& state, const schema2::loadout::Loadout& loadout);

// `Loadout`; the loadout of a fighter or a surface vehicle, which is not the
// commander's ship, changes nothing.
inline constexpr KindRule rules[] = {rule<describe_ship>()};

}  // namespace velk_core::journal::rules::loadout_rules
