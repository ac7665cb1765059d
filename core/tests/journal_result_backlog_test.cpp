#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "journal/result_backlog.hpp"

namespace velk_core::journal {
namespace {

TEST(ResultBacklog, ALargeBacklogThatDrainsGivesTheHeapBackOnce) {
    const std::size_t before = results_waiting();
    ASSERT_EQ(before, 0u);
    const std::uint64_t releases = heap_releases();
    {
        std::vector<BacklogEntry> backlog(kLargeBacklog);
        EXPECT_EQ(results_waiting(), kLargeBacklog);
        backlog.resize(10);
        EXPECT_EQ(heap_releases(), releases);  // not drained yet
    }
    EXPECT_EQ(results_waiting(), 0u);
    EXPECT_EQ(heap_releases(), releases + 1);

    // A short one after it drains without a release.
    { std::vector<BacklogEntry> few(kLargeBacklog - 1); }
    EXPECT_EQ(heap_releases(), releases + 1);
}

TEST(ResultBacklog, AnEntryCountsOnceWhereverItMoves) {
    {
        BacklogEntry first;
        BacklogEntry moved(std::move(first));
        EXPECT_EQ(results_waiting(), 1u);
        BacklogEntry assigned;
        assigned = std::move(moved);  // the entry it held is dropped
        EXPECT_EQ(results_waiting(), 1u);
    }
    EXPECT_EQ(results_waiting(), 0u);
}

}  // namespace
}  // namespace velk_core::journal
