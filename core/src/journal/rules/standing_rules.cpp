/*
 * Checks engineer-progress events and applies the commander's standing events to the state:
 * engineer standing, ranks and their progress, power play and online friends. The rules for the
 * shared maps read them through `->` and call `edit()` only when a value would differ, so an event
 * that changes nothing leaves them shared. An engineer event is checked by
 * `engineer_progress_refusal` first, and a refused one is dropped silently. Rank events are walked
 * member by member from their record descriptions by `for_each_rank`.
 */
#include "journal/rules/standing_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

namespace velk_core::journal::rules {
namespace {

using namespace schema2;

// Known and Invited stages carry no rank, so entries at those stages are accepted without Rank or
// RankProgress.
bool is_unranked_stage(std::string_view progress) { return progress == "Known" || progress == "Invited"; }

std::optional<std::string_view> list_entry_refusal(const engineer_progress::EngineersItem& entry) {
    if (entry.Engineer.empty()) return "Engineer entry missing 'Engineer'";
    // In the list form an EngineerID of 0 counts as absent.
    if (entry.EngineerID == 0) return "Engineer entry missing 'EngineerID'";
    if (is_unranked_stage(entry.Progress)) return std::nullopt;
    if (entry.Progress.empty()) return "Engineer entry missing 'Progress'";
    if (!entry.Rank) return "Engineer entry missing 'Rank'";
    if (!entry.RankProgress) return "Engineer entry missing 'RankProgress'";
    return std::nullopt;
}

std::optional<std::string_view> single_form_refusal(const engineer_progress::EngineerProgress& progress) {
    if (!progress.Engineer) return "Progress event missing 'Engineer'";
    if (!progress.EngineerID) return "Progress event missing 'EngineerID'";
    if (is_unranked_stage(*progress.Progress)) return std::nullopt;
    if (!progress.Rank) return "Progress event missing 'Rank'";
    if (!progress.RankProgress) return "Progress event missing 'RankProgress'";
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> engineer_progress_refusal(const engineer_progress::EngineerProgress& progress) {
    const bool has_list = !progress.Engineers.empty();
    const bool has_single = progress.Progress.has_value();
    // Exactly one form is accepted: a non-empty Engineers list, or the single form with Progress
    // present; in the list, the first refused entry's text is returned.
    if (has_list && has_single) return "EngineerProgress has BOTH 'Engineers' and 'Progress'";
    if (!has_list && !has_single) return "EngineerProgress missing both 'Engineers' and 'Progress'";
    if (has_single) return single_form_refusal(progress);
    for (const auto& entry : progress.Engineers)
        if (auto refusal = list_entry_refusal(entry)) return refusal;
    return std::nullopt;
}

}  // namespace velk_core::journal::rules

namespace velk_core::journal::rules::standing_rules {

using namespace schema2;
using state::GameState;

namespace {

// A known rank wins over the stage text.
state::EngineerProgress standing(const std::optional<std::int64_t>& rank,
                                 const std::optional<std::int64_t>& rank_progress, const std::string& stage) {
    // For example rank 3 with no RankProgress gives Ranked{3, 0}; no rank with stage "Invited"
    // gives Progress{"Invited"}.
    if (rank)
        return state::EngineerProgress::Ranked{static_cast<std::int32_t>(*rank),
                                               static_cast<std::int32_t>(rank_progress.value_or(0))};
    return state::EngineerProgress::Progress{stage};
}

}  // namespace

// The list form replaces every engineer's standing; the single form updates
// one engineer's. Refusals are not reported: a refused event changes
// nothing.
void set_engineer_standing(GameState& state, const engineer_progress::EngineerProgress& progress) {
    if (engineer_progress_refusal(progress)) return;
    if (progress.Progress) {
        auto engineer = standing(progress.Rank, progress.RankProgress, *progress.Progress);
        const auto known = state.Engineers->find(*progress.Engineer);
        // An unchanged standing returns before `edit()`, so the engineers map stays shared.
        if (known != state.Engineers->end() && known->second == engineer) return;
        state.Engineers.edit().insert_or_assign(*progress.Engineer, std::move(engineer));
        return;
    }
    // The list form builds a whole new map, so engineers absent from the list are dropped; it is
    // assigned only when it differs from the current one.
    state::EngineerMap engineers;
    for (const auto& entry : progress.Engineers)
        engineers.insert_or_assign(entry.Engineer, standing(entry.Rank, entry.RankProgress, entry.Progress));
    if (*state.Engineers != engineers) state.Engineers = std::move(engineers);
}

namespace {

// Calls `apply` with the name and the low 32 bits of every rank that the
// record holds: each member but the event's name and time stamp, by its key
// ("Combat", ...); an absent optional member holds none.
template <class RankRecord, class Apply>
void for_each_rank(const RankRecord& record, Apply apply) {
    // Members are told apart by declared type at compile time: an integer rank is always applied,
    // an optional one only when present, and any other type must be text or a time stamp or the
    // build fails.
    const auto visit = [&](const auto& member) {
        using Type = typename std::remove_cvref_t<decltype(member)>::Type;
        if constexpr (std::is_same_v<Type, std::int64_t>) {
            apply(member.key, static_cast<std::int32_t>(record.*member.field));
        } else if constexpr (std::is_same_v<Type, std::optional<std::int64_t>>) {
            if (const auto& value = record.*member.field) apply(member.key, static_cast<std::int32_t>(*value));
        } else {
            static_assert(std::is_same_v<Type, schema2::Text> || std::is_same_v<Type, Timestamp>,
                          "a rank record holds integer ranks besides its name and time stamp");
        }
    };
    // Visits every member of the record's description in declared order.
    std::apply([&](const auto&... members) { (visit(members), ...); }, description_of<RankRecord>.members);
}

}  // namespace

// `Rank` and `Promotion`: every rank named in the event is set, with no
// progress.
template <class RankRecord>
void set_ranks(GameState& state, const RankRecord& ranks) {
    for_each_rank(ranks, [&](std::string_view name, std::int32_t rank) {
        const std::string key(name);
        // A rank is stored as a (rank, progress) pair, so a Rank or Promotion resets the progress
        // to 0.
        const std::pair value{rank, 0};
        const auto known = state.ranks->find(key);
        if (known != state.ranks->end() && known->second == value) return;
        state.ranks.edit().insert_or_assign(key, value);
    });
}

// Explicit instantiations for the two record types listed in the header's rule table, since the
// template is defined only in this file.
template void set_ranks(GameState& state, const rank::Rank& ranks);
template void set_ranks(GameState& state, const promotion::Promotion& ranks);

// `Progress`: the progress (at most 100) within every rank already known.
void set_rank_progress(GameState& state, const progress::Progress& progress) {
    for_each_rank(progress, [&](std::string_view name, std::int32_t value) {
        const std::string key(name);
        // Progress over 100 is clamped, so 130 is stored as 100; a rank not yet known is skipped,
        // since the progress has no pair to go into.
        const std::int32_t capped = std::min(value, 100);
        const auto known = state.ranks->find(key);
        if (known == state.ranks->end() || known->second.second == capped) return;
        state.ranks.edit().at(key).second = capped;
    });
}

// The power-play standing as the summary event reports it.
void set_powerplay(GameState& state, const powerplay::Powerplay& powerplay) {
    // The power-play standing is assigned directly, without the change check used for the shared
    // maps.
    state.powerplay.Power = powerplay.Power;
    state.powerplay.Rank = static_cast<std::uint32_t>(powerplay.Rank);  // low 32 bits
    state.powerplay.Merits = powerplay.Merits;
    state.powerplay.Votes = powerplay.Votes;
    state.powerplay.TimePledged = powerplay.TimePledged;
}

void update_friends(GameState& state, const friends::Friends& friends) {
    // Only "Added" and "Online" put a name in the set; any other status takes it out, and an event
    // that would not change membership returns before `edit()`.
    const bool online = friends.Status == "Added" || friends.Status == "Online";
    if (state.friends->contains(friends.Name) == online) return;
    if (online)
        state.friends.edit().insert(friends.Name);
    else
        state.friends.edit().erase(friends.Name);
}

}  // namespace velk_core::journal::rules::standing_rules
