#pragma once
// A journal whose state tracker is fed journal lines directly, with no files
// and no watcher: what the tracker does with each event, and what it returns.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal.hpp"
#include "journal_probe.hpp"

namespace velk_test {

using velk_core::journal::JournalProbe;

class TrackerTest : public ::testing::Test {
protected:
    TrackerTest();

    // Reads the line and passes its event through the tracker.
    std::optional<velk_core::schema2::JournalEvent> apply(std::string_view line);

    // Applies the lines in order.
    void apply_all(const std::vector<std::string>& lines);

    // Applies the line and checks that its event comes back as it was read.
    void apply_and_expect_unchanged(std::string_view line);

    const velk_core::state::GameState& state() const { return JournalProbe::state(journal); }
    // The state as a test sets it up before the events under test.
    velk_core::state::GameState& state() { return JournalProbe::state(journal); }
    bool in_game() const { return JournalProbe::in_game(journal); }

    velk_core::journal::Journal journal;
};

// A state as text: every field that is not at its default, maps in key
// order. (A gtest printer for GameState would be instantiated differently in
// test files that do not see it, so states are shown through this instead.)
std::string describe(const velk_core::state::GameState& state);

// Fails the test, showing both states, unless they are equal.
void expect_state(const velk_core::state::GameState& actual, const velk_core::state::GameState& expected);

// A short journal and the state it must leave: the default state with the
// changes that `expect` makes to it.
struct Replay {
    std::string name;
    std::vector<std::string> lines;
    std::function<void(velk_core::state::GameState&)> expect;
};

inline void PrintTo(const Replay& replay, std::ostream* out) { *out << replay.name; }

// Replays each journal through a fresh journal's tracker and compares the
// whole state, so a rule that touches a field it should not is caught too.
// Every event must come back as it was read.
void expect_replays(const std::vector<Replay>& replays);

// A journal line of `event` at a fixed time plus `seconds`, with the given
// members ("\"Name\":\"Ann\",..."), without a line feed.
std::string line(std::string_view event, std::string_view members = "", int seconds = 0);

}  // namespace velk_test
