#pragma once
// How the commander's standing changes the state: progress with engineers,
// ranks and the progress within them, power play, and the friends known to
// be online.

#include <optional>
#include <string_view>

#include "schema2/events/engineer_progress.hpp"
#include "schema2/events/friends.hpp"
#include "schema2/events/powerplay.hpp"
#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"

namespace velk_core::journal::rules {

// Applies one of the events below; other kinds are ignored.
void apply_standing(state::GameState& state, const schema2::JournalEvent& event);

// Why an `EngineerProgress` event makes no sense and must not be applied
// (the text of the warning), or nothing when it may be applied. The event
// gives either a list of engineers or one engineer at the top level.
std::optional<std::string_view> engineer_progress_refusal(
    const schema2::engineer_progress::EngineerProgress& progress);

bool valid_engineer_progress(const schema2::engineer_progress::EngineerProgress& progress);

// The list form replaces every engineer's standing; the single form updates
// one engineer's. A refused event changes nothing.
void apply_engineer_progress(state::GameState& state, const schema2::engineer_progress::EngineerProgress& progress);

// `Rank` and `Promotion`: every rank named in the event is set, with no
// progress. Takes the event as a whole: its written members are the ranks.
void apply_ranks(state::GameState& state, const schema2::JournalEvent& event);

// `Progress`: the progress (at most 100) within every rank already known.
void apply_rank_progress(state::GameState& state, const schema2::JournalEvent& event);

// The power-play standing as the summary event reports it.
void apply_powerplay(state::GameState& state, const schema2::powerplay::Powerplay& powerplay);

void apply_friends(state::GameState& state, const schema2::friends::Friends& friends);

}  // namespace velk_core::journal::rules
