#include "state/game_state.hpp"

namespace velk_core::state {

// A part left out here would only make the comparison of two states that
// share it slower, never wrong: `==` compares whatever is not shared.
bool GameState::shares_parts_with(const GameState& other) const {
    return cargo.shares_value_with(other.cargo) && Raw.shares_value_with(other.Raw) &&
           Manufactured.shares_value_with(other.Manufactured) && Encoded.shares_value_with(other.Encoded) &&
           Engineers.shares_value_with(other.Engineers) && ranks.shares_value_with(other.ranks) &&
           friends.shares_value_with(other.friends) && Modules.shares_value_with(other.Modules) &&
           backpack.Components.shares_value_with(other.backpack.Components) &&
           backpack.Consumables.shares_value_with(other.backpack.Consumables) &&
           backpack.Items.shares_value_with(other.backpack.Items) &&
           backpack.Data.shares_value_with(other.backpack.Data);
}

}  // namespace velk_core::state
