/*
 * Applies standing events to `GameState` through `apply_standing`, which switches on the event
 * kind and hands each record to its handler. `engineer_progress_refusal` checks an engineer
 * progress event before anything changes. Rank, Promotion and Progress are read generically: the
 * event is serialized and every written member is treated as a rank. `state.ranks` pairs each rank
 * with the progress within it, and Progress updates only ranks that an earlier Rank or Promotion
 * set.
 */
#include "journal/rules/progress_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "journal/rules/event_record.hpp"
#include "json/value.hpp"

namespace velk_core::journal::rules {
namespace {

// An integer member keeps its low 32 bits; any other value counts as 0.
std::int32_t low_32_bits(const json::Value& value) {
    // The conversion to int32 is modular: a UInt of 4294967297 gives 1 and an Int of -1 stays -1.
    switch (value.kind()) {
        case json::Value::Kind::UInt: return static_cast<std::int32_t>(value.as_uint());
        case json::Value::Kind::Int: return static_cast<std::int32_t>(value.as_int());
        default: return 0;
    }
}

// Calls `apply` with every rank member of the event as written: all members
// but "event" and "timestamp"; absent optional members are not written.
void for_each_rank_member(const schema2::JournalEvent& event,
                          const std::function<void(const std::string&, std::int32_t)>& apply) {
    // Serializing lets one function read every rank event without naming its fields; a result that
    // is not an object gives no calls.
    const json::Value written = event.serialize();
    if (!written.is_object()) return;
    for (const auto& [name, value] : written.as_object()) {
        if (name == "event" || name == "timestamp") continue;
        // A member written as 3 under any name N leads to `apply(N, 3)`.
        apply(name, low_32_bits(value));
    }
}

// These two stages carry no rank, so the checks below stop asking for `Rank` and `RankProgress`
// once either one is seen.
bool is_unranked_stage(std::string_view progress) { return progress == "Known" || progress == "Invited"; }

std::optional<std::string_view> list_entry_refusal(const schema2::engineer_progress::EngineersItem& entry) {
    // Name and ID are required of every entry before its stage is examined; an `EngineerID` of 0
    // counts as missing.
    if (entry.Engineer.empty()) return "Engineer entry missing 'Engineer'";
    if (entry.EngineerID == 0) return "Engineer entry missing 'EngineerID'";
    if (is_unranked_stage(entry.Progress)) return std::nullopt;
    // Reached only for a stage other than the two unranked ones, so an empty stage text is refused
    // here.
    if (entry.Progress.empty()) return "Engineer entry missing 'Progress'";
    if (!entry.Rank) return "Engineer entry missing 'Rank'";
    if (!entry.RankProgress) return "Engineer entry missing 'RankProgress'";
    return std::nullopt;
}

std::optional<std::string_view> single_form_refusal(const schema2::engineer_progress::EngineerProgress& progress) {
    if (!progress.Engineer) return "Progress event missing 'Engineer'";
    if (!progress.EngineerID) return "Progress event missing 'EngineerID'";
    // The dereference relies on the caller: `engineer_progress_refusal` calls this only when
    // `Progress` is present.
    if (is_unranked_stage(*progress.Progress)) return std::nullopt;
    if (!progress.Rank) return "Progress event missing 'Rank'";
    if (!progress.RankProgress) return "Progress event missing 'RankProgress'";
    return std::nullopt;
}

// A known rank wins over the stage text.
state::EngineerProgress standing(const std::optional<std::int64_t>& rank,
                                 const std::optional<std::int64_t>& rank_progress, const std::string& stage) {
    // A rank of 5 with no `RankProgress` gives `Ranked{5, 0}`; both values are cut to 32 bits.
    if (rank)
        return state::EngineerProgress::Ranked{static_cast<std::int32_t>(*rank),
                                               static_cast<std::int32_t>(rank_progress.value_or(0))};
    return state::EngineerProgress::Progress{stage};
}

}  // namespace

std::optional<std::string_view> engineer_progress_refusal(
    const schema2::engineer_progress::EngineerProgress& progress) {
    const bool has_list = !progress.Engineers.empty();
    const bool has_single = progress.Progress.has_value();
    // An empty `Engineers` list counts as no list, so a list-form event with no entries is refused
    // on the next line.
    if (has_list && has_single) return "EngineerProgress has BOTH 'Engineers' and 'Progress'";
    if (!has_list && !has_single) return "EngineerProgress missing both 'Engineers' and 'Progress'";
    if (has_single) return single_form_refusal(progress);
    // The first bad entry refuses the whole event, and no engineer from it is applied.
    for (const auto& entry : progress.Engineers)
        if (auto refusal = list_entry_refusal(entry)) return refusal;
    return std::nullopt;
}

// The logging facade stays off, so the refusal's text goes nowhere here.
bool valid_engineer_progress(const schema2::engineer_progress::EngineerProgress& progress) {
    return !engineer_progress_refusal(progress).has_value();
}

void apply_engineer_progress(state::GameState& state, const schema2::engineer_progress::EngineerProgress& progress) {
    if (!valid_engineer_progress(progress)) return;
    if (progress.Progress) {
        // Validation guarantees that `Engineer` is present; the other engineers' standings are
        // kept.
        state.Engineers.insert_or_assign(*progress.Engineer,
                                         standing(progress.Rank, progress.RankProgress, *progress.Progress));
        return;
    }
    // Engineers left out of the list are dropped, and when a name appears twice the later entry
    // wins.
    state.Engineers.clear();
    for (const auto& entry : progress.Engineers)
        state.Engineers.insert_or_assign(entry.Engineer, standing(entry.Rank, entry.RankProgress, entry.Progress));
}

void apply_ranks(state::GameState& state, const schema2::JournalEvent& event) {
    for_each_rank_member(event, [&](const std::string& name, std::int32_t rank) {
        // Every named rank gets progress 0, which discards any progress recorded earlier.
        state.ranks.insert_or_assign(name, std::pair{rank, 0});
    });
}

void apply_rank_progress(state::GameState& state, const schema2::JournalEvent& event) {
    for_each_rank_member(event, [&](const std::string& name, std::int32_t progress) {
        auto known = state.ranks.find(name);
        // Names that no earlier Rank or Promotion set are skipped, so a Progress event on its own
        // adds nothing.
        if (known == state.ranks.end()) return;
        // A progress of 150 is stored as 100; values below 0 pass unchanged.
        known->second.second = std::min(progress, 100);
    });
}

void apply_powerplay(state::GameState& state, const schema2::powerplay::Powerplay& powerplay) {
    state.powerplay.Power = powerplay.Power;
    state.powerplay.Rank = static_cast<std::uint32_t>(powerplay.Rank);  // low 32 bits
    state.powerplay.Merits = powerplay.Merits;
    state.powerplay.Votes = powerplay.Votes;
    state.powerplay.TimePledged = powerplay.TimePledged;
}

// Only "Added" and "Online" put the name in; any other status text removes it.
void apply_friends(state::GameState& state, const schema2::friends::Friends& friends) {
    if (friends.Status == "Added" || friends.Status == "Online")
        state.friends.insert(friends.Name);
    else
        state.friends.erase(friends.Name);
}

void apply_standing(state::GameState& state, const schema2::JournalEvent& event) {
    using schema2::EventKind;
    switch (event.kind()) {
        case EventKind::EngineerProgress:
            // `record_of`'s assertion holds because the case has already matched the kind;
            // unlisted kinds reach `default` and change nothing.
            return apply_engineer_progress(state, record_of<schema2::engineer_progress::EngineerProgress>(event));
        case EventKind::Rank:
        case EventKind::Promotion: return apply_ranks(state, event);
        case EventKind::Progress: return apply_rank_progress(state, event);
        case EventKind::Powerplay: return apply_powerplay(state, record_of<schema2::powerplay::Powerplay>(event));
        case EventKind::Friends: return apply_friends(state, record_of<schema2::friends::Friends>(event));
        default: return;
    }
}

}  // namespace velk_core::journal::rules
