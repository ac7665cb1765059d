#pragma once
// How events move the counted goods: the cargo hold, the raw, manufactured
// and encoded material stores and the on-foot backpack.

#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Applies the event's change of cargo, materials or backpack; kinds that
// move none of them are ignored. Names are counted under their canonical
// form, except the materials of a material trade, which keep the event's.
void apply_cargo(state::GameState& state, const schema2::JournalEvent& event);

}  // namespace velk_core::journal::rules
