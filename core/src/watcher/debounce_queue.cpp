/*
 * Keeps the debouncing rules over a map of groups keyed by first path: add files each event into
 * its group, folding repeated data or metadata changes and pairing rename halves by tracker.
 * take_due drains old enough groups, or all of them on a rescan, and restores arrival order by
 * sequence number before the markers go last.
 */
#include "watcher/debounce_queue.hpp"

#include <algorithm>

namespace velk_core::watcher {

namespace {

// Only data and metadata modifications may fold; creations, removals and renames never do.
bool is_data_or_metadata(const FsChangeKind& kind) {
    return kind.is_modify() && (kind.detail == EventDetail::Data || kind.detail == EventDetail::Metadata);
}

}  // namespace

// Walks back from the newest event: Data into [Data, Metadata] folds past the Metadata, but Data
// into [Data, Create] does not, as Create stops the walk.
bool DebounceQueue::folds_into(const std::vector<Pending>& events, const FsChangeKind& kind) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const FsChangeKind& earlier = it->event.event.kind;
        if (earlier == kind) return true;
        // A modification after a creation, removal or rename is news of its own.
        if (!is_data_or_metadata(earlier)) return false;
    }
    return false;
}

bool DebounceQueue::pair_rename(Event& to_event) {
    // A RenameTo with no tracker is never paired and gets a group of its own.
    if (!to_event.attrs.tracker) return false;
    for (auto& [path, group] : groups_) {
        for (Pending& pending : group.events) {
            Event& from = pending.event.event;
            if (from.kind.is_modify() && from.kind.detail == EventDetail::RenameFrom &&
                from.attrs.tracker == to_event.attrs.tracker) {
                // The RenameFrom keeps its group, sequence and time; the new path becomes its
                // second path.
                from.kind.detail = EventDetail::RenameBoth;
                from.paths.push_back(std::move(to_event.paths.front()));
                return true;
            }
        }
    }
    return false;
}

void DebounceQueue::add(Event event, Clock::time_point seen) {
    if (event.paths.empty()) return;
    if (event.kind.is_modify() && event.kind.detail == EventDetail::RenameTo && pair_rename(event)) return;

    auto found = groups_.find(event.paths.front());
    if (found != groups_.end()) {
        std::vector<Pending>& events = found->second.events;
        // The group's time stays that of its first event, so later events never delay the group.
        if (is_data_or_metadata(event.kind) && folds_into(events, event.kind)) return;
    } else {
        found = groups_.emplace(event.paths.front(), Group{seen, {}}).first;
    }
    found->second.events.push_back(Pending{DebouncedEvent{std::move(event), seen}, next_sequence_++});
}

void DebounceQueue::add_rescan(Clock::time_point seen) {
    // Repeats keep the earliest time, so one marker stands for all.
    if (!rescan_) rescan_ = seen;
}

void DebounceQueue::add_mount_change(Clock::time_point seen) {
    if (!mount_change_) mount_change_ = seen;
}

std::vector<DebouncedEvent> DebounceQueue::take_due(Clock::time_point now) {
    std::vector<Pending> due;
    for (auto it = groups_.begin(); it != groups_.end();) {
        // A pending rescan empties every group, whatever its age.
        if (rescan_ || now - it->second.first_seen >= timeout_) {
            for (Pending& pending : it->second.events) due.push_back(std::move(pending));
            it = groups_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.sequence < b.sequence; });
    std::vector<DebouncedEvent> events;
    events.reserve(due.size() + 2);
    for (Pending& pending : due) events.push_back(std::move(pending.event));
    // A rescan also sends a younger mount change early.
    if (mount_change_ && (rescan_ || now - *mount_change_ >= timeout_)) {
        Event change{{EventCategory::Other, EventDetail::Other}, {}, {}};
        change.attrs.mounts_changed = true;
        events.push_back(DebouncedEvent{std::move(change), *mount_change_});
        mount_change_.reset();
    }
    if (rescan_) {
        Event rescan{{EventCategory::Other, EventDetail::Other}, {}, {}};
        rescan.attrs.rescan = true;
        events.push_back(DebouncedEvent{std::move(rescan), *rescan_});
        rescan_.reset();
    }
    return events;
}

}  // namespace velk_core::watcher
