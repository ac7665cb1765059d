/*
 * Drives DebounceQueue directly with made-up events and explicit time points, so neither the file
 * system nor a real clock is involved. Helpers build events of each category and detail, including
 * rename halves linked by a tracker number, and render turns a batch into the describe strings it
 * is compared against. The tests cover how add folds or keeps events per path, and when take_due
 * releases a group. They also cover how add_rescan flushes everything, and how errors from
 * add_error come back only through take_errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "watcher/debounce_queue.hpp"

namespace velk_core::watcher {
namespace {

using namespace std::chrono_literals;
using Clock = DebounceQueue::Clock;

// Epoch of the queue's clock; only offsets from it matter in these tests.
const Clock::time_point t0{};

Event event_of(EventCategory category, EventDetail detail, std::vector<std::filesystem::path> paths,
               std::optional<std::uint32_t> tracker = std::nullopt) {
    // Attributes start empty; only the rename helpers set a tracker.
    Event event{{category, detail}, std::move(paths), {}};
    event.attrs.tracker = tracker;
    return event;
}
Event create(const char* path) { return event_of(EventCategory::Create, EventDetail::File, {path}); }
Event modify(const char* path) { return event_of(EventCategory::Modify, EventDetail::Data, {path}); }
Event metadata(const char* path) { return event_of(EventCategory::Modify, EventDetail::Metadata, {path}); }
Event remove(const char* path) { return event_of(EventCategory::Remove, EventDetail::File, {path}); }
Event create_dir(const char* path) { return event_of(EventCategory::Create, EventDetail::Folder, {path}); }
Event remove_dir(const char* path) { return event_of(EventCategory::Remove, EventDetail::Folder, {path}); }
Event moved_from(const char* path, std::uint32_t tracker) {
    return event_of(EventCategory::Modify, EventDetail::RenameFrom, {path}, tracker);
}
Event moved_to(const char* path, std::uint32_t tracker) {
    return event_of(EventCategory::Modify, EventDetail::RenameTo, {path}, tracker);
}

// "Modify(Data) /d/a" per event, in batch order.
std::vector<std::string> render(const std::vector<DebouncedEvent>& events) {
    std::vector<std::string> lines;
    for (const DebouncedEvent& debounced : events) lines.push_back(describe(debounced.event));
    return lines;
}

struct QueueCase {
    const char* name;
    std::vector<Event> events;  // added 10 ms apart, starting at t0
    std::vector<std::string> batch;
};

// Each case uses a fresh queue with a 200 ms time-out. The events, 10 ms apart, all fall within
// one time-out of the first, and take_due an hour later must release everything and leave the
// queue empty.
TEST(DebounceQueueTest, FoldsPairsAndDropsAsTheRulesSay) {
    const QueueCase cases[] = {
        {"repeated writes fold into the first",
         {modify("/d/a"), modify("/d/a"), modify("/d/a")},
         {R"(Modify(Data) ["/d/a"])"}},
        {"writes and metadata changes fold separately",
         {modify("/d/a"), metadata("/d/a"), modify("/d/a"), metadata("/d/a")},
         {R"(Modify(Data) ["/d/a"])", R"(Modify(Metadata) ["/d/a"])"}},
        {"a creation keeps the write that follows it",
         {create("/d/a"), modify("/d/a"), modify("/d/a")},
         {R"(Create(File) ["/d/a"])", R"(Modify(Data) ["/d/a"])"}},
        {"a write after a removal is news of its own",
         {modify("/d/a"), remove("/d/a"), modify("/d/a")},
         {R"(Modify(Data) ["/d/a"])", R"(Remove(File) ["/d/a"])", R"(Modify(Data) ["/d/a"])"}},
        {"a file created and removed unseen costs a look",
         {create("/d/a"), modify("/d/a"), remove("/d/a"), modify("/d/b")},
         {R"(Create(File) ["/d/a"])", R"(Modify(Data) ["/d/a"])", R"(Remove(File) ["/d/a"])",
          R"(Modify(Data) ["/d/b"])"}},
        {"a removal after a creation keeps the write before both",
         {modify("/d/a"), remove("/d/a"), create("/d/a"), remove("/d/a")},
         {R"(Modify(Data) ["/d/a"])", R"(Remove(File) ["/d/a"])", R"(Create(File) ["/d/a"])",
          R"(Remove(File) ["/d/a"])"}},
        {"a directory removed and made again, twice, keeps every event",
         {remove_dir("/d"), create_dir("/d"), remove_dir("/d"), create_dir("/d")},
         {R"(Remove(Folder) ["/d"])", R"(Create(Folder) ["/d"])", R"(Remove(Folder) ["/d"])",
          R"(Create(Folder) ["/d"])"}},
        {"the two halves of a rename become one event",
         {moved_from("/d/a.tmp", 7), moved_to("/d/a", 7)},
         {R"(Modify(Name(Both)) ["/d/a.tmp", "/d/a"] tracker 7)"}},
        {"halves with other trackers stay apart",
         {moved_from("/d/a.tmp", 7), moved_to("/d/a", 8)},
         {R"(Modify(Name(From)) ["/d/a.tmp"] tracker 7)", R"(Modify(Name(To)) ["/d/a"] tracker 8)"}},
        {"paths keep the order they were first seen in",
         {modify("/d/b"), modify("/d/a"), modify("/d/b"), create("/d/c")},
         {R"(Modify(Data) ["/d/b"])", R"(Modify(Data) ["/d/a"])", R"(Create(File) ["/d/c"])"}},
        {"an event without paths is dropped",
         {event_of(EventCategory::Other, EventDetail::Other, {})},
         {}},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        DebounceQueue queue(200ms);
        Clock::time_point seen = t0;
        for (const Event& event : c.events) {
            queue.add(event, seen);
            seen += 10ms;
        }
        // Comparing rendered strings checks both which events survived and the order they come out
        // in.
        EXPECT_EQ(render(queue.take_due(t0 + 1h)), c.batch);
        EXPECT_TRUE(queue.empty());
    }
}

// Groups are kept per path: the journal's group opens at t0 and the market's at 50 ms, so the
// market group is due at 50 + 200 = 250 ms.
TEST(DebounceQueueTest, AGroupIsDueWholeOnceItsOldestEventHasWaitedTheTimeOut) {
    DebounceQueue queue(200ms);
    queue.add(create("/d/journal"), t0);
    queue.add(modify("/d/market"), t0 + 50ms);
    queue.add(modify("/d/journal"), t0 + 150ms);

    // One millisecond before the oldest event's time-out, nothing is released.
    EXPECT_TRUE(queue.take_due(t0 + 199ms).empty());
    // The journal's group is due at 200 ms, its later write with it; the
    // market's group waits for its own time-out.
    std::vector<DebouncedEvent> first = queue.take_due(t0 + 200ms);
    EXPECT_EQ(render(first), (std::vector<std::string>{R"(Create(File) ["/d/journal"])",
                                                      R"(Modify(Data) ["/d/journal"])"}));
    // Each event keeps the time it was added, not the time its group went out.
    EXPECT_EQ(first[0].time, t0);
    EXPECT_EQ(first[1].time, t0 + 150ms);
    EXPECT_TRUE(queue.take_due(t0 + 249ms).empty());
    EXPECT_EQ(render(queue.take_due(t0 + 250ms)), std::vector<std::string>{R"(Modify(Data) ["/d/market"])"});
    EXPECT_TRUE(queue.empty());
}

// After a group has gone out, a later write to the same path does not join it. The new group opens
// at 210 ms and is due at 410 ms, so nothing comes out at 400 ms.
TEST(DebounceQueueTest, AWriteAfterItsGroupWentOutStartsANewGroup) {
    DebounceQueue queue(200ms);
    queue.add(modify("/d/a"), t0);
    ASSERT_EQ(queue.take_due(t0 + 200ms).size(), 1u);
    queue.add(modify("/d/a"), t0 + 210ms);
    EXPECT_TRUE(queue.take_due(t0 + 400ms).empty());
    EXPECT_EQ(queue.take_due(t0 + 410ms).size(), 1u);
}

// A rescan makes everything due at once, though 40 ms is well short of the 200 ms time-out.
// Pending groups come first in the order their paths were first seen, including a write added
// after the rescan. A single rescan marker follows, stamped with the first rescan's time of 10 ms.
TEST(DebounceQueueTest, ARescanFlushesEveryGroupAndEndsTheBatch) {
    DebounceQueue queue(200ms);
    queue.add(modify("/d/a"), t0);
    queue.add_rescan(t0 + 10ms);
    queue.add_rescan(t0 + 20ms);  // one rescan is enough
    queue.add(modify("/d/b"), t0 + 30ms);
    std::vector<DebouncedEvent> batch = queue.take_due(t0 + 40ms);
    EXPECT_EQ(render(batch), (std::vector<std::string>{R"(Modify(Data) ["/d/a"])", R"(Modify(Data) ["/d/b"])",
                                                      "Other [] rescan"}));
    EXPECT_EQ(batch.back().time, t0 + 10ms);
    EXPECT_TRUE(queue.empty());
}

// Errors count against empty but never appear in take_due; take_errors returns them in the order
// they were added and leaves none behind.
TEST(DebounceQueueTest, ErrorsAreTakenApartFromEvents) {
    DebounceQueue queue(200ms);
    queue.add_error(Error{"first"});
    queue.add_error(Error{"second"});
    EXPECT_FALSE(queue.empty());
    EXPECT_TRUE(queue.take_due(t0 + 1h).empty());
    std::vector<Error> errors = queue.take_errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "first");
    EXPECT_EQ(errors[1].message, "second");
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace velk_core::watcher
