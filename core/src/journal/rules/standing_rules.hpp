#pragma once
// How the commander's standing changes the state: progress with engineers,
// ranks and the progress within them, power play, and the friends known to
// be online.

#include <optional>
#include <string_view>

#include "journal/rules/rule.hpp"
#include "schema2/events/engineer_progress.hpp"
#include "schema2/events/friends.hpp"
#include "schema2/events/powerplay.hpp"
#include "schema2/events/progress.hpp"
#include "schema2/events/promotion.hpp"
#include "schema2/events/rank.hpp"

namespace velk_core::journal::rules {

// Why an `EngineerProgress` event makes no sense and must not be applied
// (the text of the warning), or nothing when it may be applied. The event
// gives either a list of engineers or one engineer at the top level.
std::optional<std::string_view> engineer_progress_refusal(
    const schema2::engineer_progress::EngineerProgress& progress);

}  // namespace velk_core::journal::rules

namespace velk_core::journal::rules::standing_rules {

void set_engineer_standing(state::GameState& state, const schema2::engineer_progress::EngineerProgress& progress);
// For `Rank` and `Promotion`.
template <class RankRecord>
void set_ranks(state::GameState& state, const RankRecord& ranks);
void set_rank_progress(state::GameState& state, const schema2::progress::Progress& progress);
void set_powerplay(state::GameState& state, const schema2::powerplay::Powerplay& powerplay);
void update_friends(state::GameState& state, const schema2::friends::Friends& friends);

// `EngineerProgress`, `Rank`, `Promotion`, `Progress`, `Powerplay` and
// `Friends`.
inline constexpr KindRule rules[] = {
    rule<set_engineer_standing>(),
    rule<set_ranks<schema2::rank::Rank>>(),
    rule<set_ranks<schema2::promotion::Promotion>>(),
    rule<set_rank_progress>(),
    rule<set_powerplay>(),
    rule<update_friends>(),
};

}  // namespace velk_core::journal::rules::standing_rules
