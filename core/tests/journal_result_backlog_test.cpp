/*
 * Checks two counters kept for BacklogEntry objects: results_waiting(), the number of entries
 * alive, and heap_releases(), which goes up when a backlog that grew large drains. A backlog
 * counts as large by entry count (kLargeBacklog) or by total bytes (kLargeBacklogBytes). Each test
 * reads heap_releases() first and checks only the change, so the tests do not depend on each
 * other's releases.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <utility>
#include <vector>

#include "journal/result_backlog.hpp"

namespace velk_core::journal {
namespace {

// Entries made on a thread of their own, as a watcher's worker makes its
// results; the thread has ended when they are handed over.
std::vector<BacklogEntry> made_elsewhere(std::size_t count) {
    std::vector<BacklogEntry> entries;
    // The worker writes into the caller's vector by reference, and join() finishes before the
    // return, so the entries are made entirely on the other thread.
    std::thread([&] { entries.resize(count); }).join();
    return entries;
}

TEST(ResultBacklog, ALargeBacklogThatDrainsGivesTheHeapBackOnce) {
    const std::size_t before = results_waiting();
    // The counts below are exact, so no entry may be alive when the test starts.
    ASSERT_EQ(before, 0u);
    const std::uint64_t releases = heap_releases();
    {
        std::vector<BacklogEntry> backlog(kLargeBacklog);
        EXPECT_EQ(results_waiting(), kLargeBacklog);
        // Shrinking to ten entries is not draining: the release is expected only once the count
        // reaches zero.
        backlog.resize(10);
        EXPECT_EQ(heap_releases(), releases);  // not drained yet
    }
    EXPECT_EQ(results_waiting(), 0u);
    EXPECT_EQ(heap_releases(), releases + 1);

    // A short one after it drains without a release.
    { std::vector<BacklogEntry> few(kLargeBacklog - 1); }
    // One entry short of kLargeBacklog never counts as large, so draining it adds no release.
    EXPECT_EQ(heap_releases(), releases + 1);
}

TEST(ResultBacklog, AFewLargeResultsThatDrainGiveTheHeapBack) {
    const std::uint64_t releases = heap_releases();
    constexpr std::size_t kCount = 1000;  // well under kLargeBacklog
    {
        std::vector<BacklogEntry> large;
        // Each entry is built with a byte size. For example, with kLargeBacklogBytes of 1000000,
        // 1000 entries of 1001 bytes make 1001000 bytes, which is over the threshold by bytes
        // alone.
        for (std::size_t i = 0; i < kCount; ++i) large.emplace_back(kLargeBacklogBytes / kCount + 1);
    }
    EXPECT_EQ(heap_releases(), releases + 1);
    {
        std::vector<BacklogEntry> small;
        for (std::size_t i = 0; i < kCount; ++i) small.emplace_back(kLargeBacklogBytes / kCount / 2);
    }
    EXPECT_EQ(heap_releases(), releases + 1) << "half as much: nothing worth giving back";
}

TEST(ResultBacklog, ADrainedBacklogGivesTheHeapBackWhileAnotherProducersResultsWait) {
    const std::uint64_t releases = heap_releases();
    // This entry stays alive through both drains below and must not stop either release.
    std::vector<BacklogEntry> held = made_elsewhere(1);
    { std::vector<BacklogEntry> own(kLargeBacklog); }
    // Draining this thread's own large backlog releases once, even though another thread's entry
    // is still held.
    EXPECT_EQ(heap_releases(), releases + 1);
    { std::vector<BacklogEntry> drained = made_elsewhere(kLargeBacklog); }
    EXPECT_EQ(heap_releases(), releases + 2);
    EXPECT_EQ(results_waiting(), 0u);  // the held one is not this thread's

    // The held entry drains alone, and one entry is not a large backlog.
    held.clear();  // a small backlog: nothing to give back
    EXPECT_EQ(heap_releases(), releases + 2);
}

TEST(ResultBacklog, BacklogsDrainedAtOnceByManyReceiversEachGiveTheHeapBackOnce) {
    constexpr std::size_t kBacklogs = 4;
    const std::uint64_t releases = heap_releases();
    std::vector<std::vector<BacklogEntry>> halves;
    for (std::size_t i = 0; i < kBacklogs; ++i) {
        std::vector<BacklogEntry> backlog = made_elsewhere(kLargeBacklog);
        std::vector<BacklogEntry> second_half;
        // The moved entries carry their count into second_half, and the moved-from slots are
        // dropped by the resize.
        for (std::size_t j = kLargeBacklog / 2; j < kLargeBacklog; ++j) second_half.push_back(std::move(backlog[j]));
        backlog.resize(kLargeBacklog / 2);
        halves.push_back(std::move(backlog));
        halves.push_back(std::move(second_half));
    }
    {
        std::vector<std::jthread> receivers;
        // Each half is cleared on its own thread, and the jthreads join when the block closes.
        // Eight halves drain at once, but the test expects one release per original backlog.
        for (std::vector<BacklogEntry>& half : halves) receivers.emplace_back([&half] { half.clear(); });
    }
    EXPECT_EQ(heap_releases(), releases + kBacklogs);
}

TEST(ResultBacklog, AnEntryCountsOnceWhereverItMoves) {
    {
        BacklogEntry first;
        // The move hands the entry over without counting it a second time.
        BacklogEntry moved(std::move(first));
        EXPECT_EQ(results_waiting(), 1u);
        BacklogEntry assigned;
        // The assignment drops the entry that assigned held, so the count stays at one.
        assigned = std::move(moved);  // the entry it held is dropped
        EXPECT_EQ(results_waiting(), 1u);
    }
    EXPECT_EQ(results_waiting(), 0u);
}

}  // namespace
}  // namespace velk_core::journal
