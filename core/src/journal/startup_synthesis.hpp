#pragma once
#include "schema2/events/startup.hpp"
#include "state/game_state.hpp"
#include "time/timestamp.hpp"

namespace velk_core::journal {

// The StartUp event that tells where the commander is, built from the state
// that the start-up replay left: unknown system values become "", an empty
// position and 0; the body and station members stay absent when unknown.
schema2::startup::StartUp synthesise_startup(const state::GameState& state, Timestamp now);

}  // namespace velk_core::journal
