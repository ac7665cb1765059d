#pragma once
// A journal whose state tracker is fed journal lines directly, with no files
// and no watcher: what the tracker does with each event, and what it returns.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "journal/journal.hpp"

namespace velk_test {

class TrackerTest : public ::testing::Test {
protected:
    TrackerTest();

    // Reads the line and passes its event through the tracker.
    std::optional<velk_core::schema2::JournalEvent> apply(std::string_view line);

    // Applies the line and checks that its event comes back as it was read.
    void apply_and_expect_unchanged(std::string_view line);

    const velk_core::state::GameState& state() const { return journal.state; }

    velk_core::journal::Journal journal;
};

// A journal line of `event` at a fixed time plus `seconds`, with the given
// members ("\"Name\":\"Ann\",..."), without a line feed.
std::string line(std::string_view event, std::string_view members = "", int seconds = 0);

}  // namespace velk_test
