/*
 * Helpers behind the tracker tests. describe renders a GameState as one line of text that lists
 * only fields that are set, non-empty, nonzero or true, with map entries sorted by key, so that
 * expect_state can show two unequal states side by side. TrackerTest and expect_replays each build
 * a Journal with a fixed directory path, a five-second interval and the first end of a fresh
 * unbounded channel. Both then feed lines parsed by read_event straight into parse_entry. Each
 * replayed line must come back from the tracker unchanged, compared through round_trip and
 * written, before the final state is checked. line builds those journal lines from an event name,
 * extra members and a second offset.
 */
#include "tracker_test_support.hpp"

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "record_test_support.hpp"

namespace velk_test {
namespace {

using namespace velk_core::state;

// Prints name=value followed by a space only when the optional holds a value, so unset fields
// leave no trace in the description.
template <class Value>
void show(std::ostream& out, const char* name, const std::optional<Value>& value) {
    if (value) out << name << '=' << *value << ' ';
}

// Texts quoted, so that a blank one shows.
void show(std::ostream& out, const char* name, const std::optional<std::string>& value) {
    // For an optional string this non-template overload is chosen over the template above, because
    // a non-template wins over a template on an exact match.
    if (value) out << name << "=\"" << *value << "\" ";
}

// Collects pointers to the entries into a std::map keyed by string, so the output follows key
// order whatever order the source container iterates in, and no values are copied. An empty map
// prints nothing, not even its name.
template <class Map, class ShowValue>
void show_map(std::ostream& out, const char* name, const Map& map, ShowValue show_value) {
    if (map.empty()) return;
    const std::map<std::string, const typename Map::mapped_type*> sorted = [&] {
        std::map<std::string, const typename Map::mapped_type*> by_key;
        for (const auto& [key, value] : map) by_key.emplace(key, &value);
        return by_key;
    }();
    out << name << "={";
    for (const auto& [key, value] : sorted) {
        out << key << ':';
        show_value(*value);
        out << ' ';
    }
    out << "} ";
}

// Writes a module as one parenthesized group: item, slot, health, priority and on/off always, then
// value and ammo only when set, then engineering details.
void show_module(std::ostream& out, const Module& module) {
    out << '(' << module.Item << " in " << module.Slot << " health " << module.Health << " priority "
        << module.Priority << (module.On ? " on" : " off");
    show(out, " value", module.Value);
    show(out, " clip", module.AmmoInClip);
    show(out, " hopper", module.AmmoInHopper);
    // Engineering prints only when present, and its modifiers keep their stored order rather than
    // being sorted, with only the fields each one has set.
    if (const auto& engineering = module.Engineering) {
        out << " engineered " << engineering->BlueprintName << " level " << engineering->Level << " quality "
            << engineering->Quality << " by " << engineering->EngineerID;
        show(out, " experimental", engineering->ExperimentalEffect);
        for (const auto& modifier : engineering->Modifiers) {
            out << " [" << modifier.Label;
            show(out, " less-is-good", modifier.LessIsGood);
            show(out, " was", modifier.OriginalValue);
            show(out, " now", modifier.Value);
            show(out, " text", modifier.ValueStr);
            out << ']';
        }
    }
    out << ')';
}

}  // namespace

// Fields print in a fixed order. The map and friends members are dereferenced without a check, so
// every state passed here must hold them.
std::string describe(const GameState& state) {
    std::ostringstream o;
    o << "{ ";
    show(o, "language", state.language);
    show(o, "gameversion", state.gameversion);
    show(o, "build", state.build);
    show(o, "Captain", state.Captain);
    // Shared printer for the maps whose values are plain counts.
    const auto count = [&](std::int32_t n) { o << n; };
    show_map(o, "cargo", *state.cargo, count);
    if (state.Credits != 0) o << "Credits=" << state.Credits << ' ';
    show(o, "FID", state.FID);
    show(o, "Horizons", state.Horizons);
    if (state.Odyssey) o << "Odyssey ";
    show(o, "Loan", state.Loan);
    show_map(o, "Raw", *state.Raw, count);
    show_map(o, "Manufactured", *state.Manufactured, count);
    show_map(o, "Encoded", *state.Encoded, count);
    // A ranked engineer shows as rank r/p; otherwise the bare progress value is printed, read
    // through progress(), which this branch relies on being non-null whenever ranked() is null.
    show_map(o, "Engineers", *state.Engineers, [&](const EngineerProgress& progress) {
        if (const auto* ranked = progress.ranked())
            o << "rank " << ranked->rank << '/' << ranked->rank_progress;
        else
            o << progress.progress()->progress;
    });
    show_map(o, "ranks", *state.ranks, [&](const auto& rank) { o << rank.first << '/' << rank.second; });
    show(o, "Role", state.Role);
    if (!state.friends->empty()) {
        o << "friends={";
        // Friends are copied into a std::set, so they print sorted and each name only once.
        for (const auto& name : std::set<std::string>(state.friends->begin(), state.friends->end())) o << name << ' ';
        o << "} ";
    }
    show(o, "ShipID", state.ShipID);
    show(o, "ShipIdent", state.ShipIdent);
    show(o, "ShipName", state.ShipName);
    show(o, "ShipType", state.ShipType);
    show(o, "HullValue", state.HullValue);
    show(o, "ModulesValue", state.ModulesValue);
    show(o, "UnladenMass", state.UnladenMass);
    show(o, "CargoCapacity", state.CargoCapacity);
    show(o, "MaxJumpRange", state.MaxJumpRange);
    // Fuel capacity prints as main+reserve, e.g. FuelCapacity=32+0.63.
    if (state.FuelCapacity) o << "FuelCapacity=" << state.FuelCapacity->Main << '+' << state.FuelCapacity->Reserve << ' ';
    show(o, "Rebuy", state.Rebuy);
    show_map(o, "Modules", *state.Modules, [&](const Module& module) { show_module(o, module); });
    if (state.Docked) o << "Docked ";
    if (state.on_foot) o << "on_foot ";
    if (state.Taxi) o << "Taxi ";
    if (state.dropship) o << "dropship ";
    show_map(o, "Components", *state.backpack.Components, count);
    show_map(o, "Consumables", *state.backpack.Consumables, count);
    show_map(o, "Items", *state.backpack.Items, count);
    show_map(o, "Data", *state.backpack.Data, count);
    // Coordinates keep their stored order inside parentheses, each followed by a space.
    if (!state.StarPos.empty()) {
        o << "StarPos=(";
        for (double coordinate : state.StarPos) o << coordinate << ' ';
        o << ") ";
    }
    show(o, "SystemAddress", state.SystemAddress);
    show(o, "StarSystem", state.StarSystem);
    show(o, "Population", state.Population);
    show(o, "Body", state.Body);
    show(o, "BodyID", state.BodyID);
    show(o, "BodyType", state.BodyType);
    show(o, "StationName", state.StationName);
    show(o, "StationType", state.StationType);
    show(o, "MarketID", state.MarketID);
    show(o, "Merits", state.powerplay.Merits);
    show(o, "Votes", state.powerplay.Votes);
    show(o, "TimePledged", state.powerplay.TimePledged);
    show(o, "Power", state.powerplay.Power);
    show(o, "PowerRank", state.powerplay.Rank);
    o << '}';
    return o.str();
}

// Compares with operator== first and builds both descriptions only on a mismatch. ADD_FAILURE
// records a nonfatal failure, so the calling test keeps running.
void expect_state(const GameState& actual, const GameState& expected) {
    if (actual == expected) return;
    ADD_FAILURE() << "the state\n  " << describe(actual) << "\nis not the expected\n  " << describe(expected);
}

// Each fixture owns its own Journal, so no tracked state carries over from one test to the next.
TrackerTest::TrackerTest()
    : journal("/nonexistent-journal-dir", std::chrono::seconds(5),
              velk_core::concurrency::Channel<velk_core::journal::WatchResult>::unbounded().first) {}

// read_event turns the text into an entry, and parse_entry updates the tracked state and returns
// the event, or nothing.
std::optional<velk_core::schema2::JournalEvent> TrackerTest::apply(std::string_view line) {
    return journal.parse_entry(read_event(line));
}

void TrackerTest::apply_all(const std::vector<std::string>& lines) {
    // Return values are dropped, so a line that yields no event passes silently here.
    for (const auto& text : lines) apply(text);
}

// round_trip gives the line's text as read, and written renders the event the tracker returned, so
// any change the tracker made to the event fails the check. The ASSERT returns from this helper
// only, not from the test that calls it.
void TrackerTest::apply_and_expect_unchanged(std::string_view line) {
    const std::string as_read = round_trip(line);
    const auto returned = apply(line);
    ASSERT_TRUE(returned.has_value()) << line;
    EXPECT_EQ(written(*returned), as_read);
}

// Each replay gets a fresh Journal, so earlier replays cannot leak state into later ones, and
// SCOPED_TRACE tags every failure with the replay's name. A line that yields no event fails
// fatally and leaves this function, so any remaining replays are skipped.
void expect_replays(const std::vector<Replay>& replays) {
    for (const Replay& replay : replays) {
        SCOPED_TRACE(replay.name);
        velk_core::journal::Journal journal(
            "/nonexistent-journal-dir", std::chrono::seconds(5),
            velk_core::concurrency::Channel<velk_core::journal::WatchResult>::unbounded().first);
        for (const auto& text : replay.lines) {
            const std::string as_read = round_trip(text);
            const auto returned = journal.parse_entry(read_event(text));
            ASSERT_TRUE(returned.has_value()) << text;
            EXPECT_EQ(written(*returned), as_read) << text;
        }
        // The expected state starts default-constructed and expect applies its changes, so every
        // field that expect leaves alone must still be at its default after the replay.
        velk_core::state::GameState expected;
        replay.expect(expected);
        expect_state(JournalProbe::state(journal), expected);
    }
}

// The offset is split into minutes and seconds of a fixed hour: seconds 75 gives ":01:15Z".
// snprintf truncates to the 32-byte buffer rather than writing past it.
std::string line(std::string_view event, std::string_view members, int seconds) {
    char timestamp[32];
    std::snprintf(timestamp, sizeof timestamp, "2025-01-02T10:%02d:%02dZ", seconds / 60, seconds % 60);
    std::string text = R"({"timestamp":")" + std::string(timestamp) + R"(","event":")" + std::string(event) + '"';
    // Members are added after a comma only when given, so an empty members string yields just
    // timestamp and event.
    if (!members.empty()) text += "," + std::string(members);
    return text + "}";
}

}  // namespace velk_test
