#pragma once
// The debouncing rules, without threads or clocks of their own: events go in
// with the instant they were seen, due events come out in batches.
//
// - Events are grouped by their first path. A group is due, whole, once its
//   oldest event is `timeout` old, so a file written without pause is still
//   reported every `timeout` or so.
// - Modify(Data) folds into a waiting Modify(Data) of the same path, unless a
//   creation, removal or rename of the path came between; Modify(Metadata)
//   likewise folds into Modify(Metadata). A creation and the modification
//   that follows it are both kept, in that order, so a reader that opens a
//   new file on its creation also learns that it has contents to read.
// - Nothing is dropped: a removal keeps every event of its path before it,
//   even when a creation came between. A file that came and went unseen
//   costs the reader a look; a write before it, or a directory removed and
//   made again, must still reach the reader.
// - Modify(RenameTo) whose tracker matches a waiting Modify(RenameFrom) turns
//   that event into Modify(RenameBoth) with paths [from, to], in the place and
//   with the time of the RenameFrom.
// - A rescan (the kernel lost events) makes every waiting group due at once,
//   followed by one Other event without paths that carries the rescan flag.
// - A change of the mount table is due once `timeout` old, like a group,
//   and goes out as one Other event without paths that carries the
//   mounts-changed flag, after the batch's other events.
// - Within a batch, events come in the order they were first seen.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "util/error.hpp"
#include "watcher/fs_event.hpp"

namespace velk_core::watcher {

struct DebouncedEvent {
    Event event;
    std::chrono::steady_clock::time_point time;  // when the event was first seen
};

class DebounceQueue {
public:
    using Clock = std::chrono::steady_clock;

    explicit DebounceQueue(std::chrono::milliseconds timeout) : timeout_(timeout) {}

    // An event without paths is dropped.
    void add(Event event, Clock::time_point seen);
    void add_rescan(Clock::time_point seen);
    void add_mount_change(Clock::time_point seen);
    void add_error(Error error) { errors_.push_back(std::move(error)); }

    // Takes out the events of every due group, in the order first seen.
    std::vector<DebouncedEvent> take_due(Clock::time_point now);
    std::vector<Error> take_errors() { return std::exchange(errors_, {}); }

    bool empty() const { return groups_.empty() && !rescan_ && !mount_change_ && errors_.empty(); }

private:
    struct Pending {
        DebouncedEvent event;
        std::uint64_t sequence;  // arrival order, to keep batches in order
    };
    struct Group {
        Clock::time_point first_seen;
        std::vector<Pending> events;
    };

    bool pair_rename(Event& to_event);
    static bool folds_into(const std::vector<Pending>& events, const FsChangeKind& kind);

    std::chrono::milliseconds timeout_;
    std::map<std::filesystem::path, Group> groups_;
    std::vector<Error> errors_;
    std::optional<Clock::time_point> rescan_;
    std::optional<Clock::time_point> mount_change_;
    std::uint64_t next_sequence_ = 0;
};

}  // namespace velk_core::watcher
