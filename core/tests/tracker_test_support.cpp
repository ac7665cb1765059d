#include "tracker_test_support.hpp"

#include <chrono>
#include <cstdio>

#include "record_test_support.hpp"

namespace velk_test {

TrackerTest::TrackerTest()
    : journal("/nonexistent-journal-dir", std::chrono::seconds(5),
              velk_core::concurrency::Channel<velk_core::journal::WatchResult>::unbounded().first) {}

std::optional<velk_core::schema2::JournalEvent> TrackerTest::apply(std::string_view line) {
    return journal.parse_entry(read_event(line));
}

void TrackerTest::apply_and_expect_unchanged(std::string_view line) {
    const std::string as_read = round_trip(line);
    const auto returned = apply(line);
    ASSERT_TRUE(returned.has_value()) << line;
    EXPECT_EQ(written(*returned), as_read);
}

std::string line(std::string_view event, std::string_view members, int seconds) {
    char timestamp[32];
    std::snprintf(timestamp, sizeof timestamp, "2025-01-02T10:%02d:%02dZ", seconds / 60, seconds % 60);
    std::string text = R"({"timestamp":")" + std::string(timestamp) + R"(","event":")" + std::string(event) + '"';
    if (!members.empty()) text += "," + std::string(members);
    return text + "}";
}

}  // namespace velk_test
