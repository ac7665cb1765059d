#pragma once
// A file-system event as the debounced watcher delivers it: what happened
// (its kind), to which paths, and the attributes that tie events together.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velk_core::watcher {

enum class EventCategory : std::uint8_t { Any, Create, Modify, Remove, Other };

// The finer kind of an event within its category.
enum class EventDetail : std::uint8_t {
    Any,
    File,         // Create, Remove: a file (anything but a directory)
    Folder,       // Create, Remove: a directory
    Data,         // Modify: the contents were written
    Metadata,     // Modify: permissions, times, owner, links
    RenameAny,    // Modify: moved, the other end unknown
    RenameFrom,   // Modify: moved away from this path
    RenameTo,     // Modify: moved to this path
    RenameBoth,   // Modify: moved; paths are [from, to]
    Other,
};

struct FsChangeKind {
    EventCategory category = EventCategory::Any;
    EventDetail detail = EventDetail::Any;

    bool is_create() const { return category == EventCategory::Create; }
    bool is_modify() const { return category == EventCategory::Modify; }
    bool is_remove() const { return category == EventCategory::Remove; }
    friend bool operator==(const FsChangeKind&, const FsChangeKind&) = default;
};

// "Create(File)", "Modify(Data)", "Modify(Name(Both))", "Other", ...
std::string to_string(FsChangeKind kind);

struct EventAttributes {
    // Ties the two halves of a rename together (the inotify cookie).
    std::optional<std::uint32_t> tracker;
    // The kernel dropped events: whatever the watched directories hold may
    // have changed unseen. Set only on an Other event without paths.
    bool rescan = false;
    // The process's mount table changed: a watched path may name another
    // directory now. Set only on an Other event without paths.
    bool mounts_changed = false;
    friend bool operator==(const EventAttributes&, const EventAttributes&) = default;
};

struct Event {
    FsChangeKind kind;
    std::vector<std::filesystem::path> paths;  // the changed path first
    EventAttributes attrs;
};

// An event of one path, without attributes.
Event event_at(FsChangeKind kind, std::filesystem::path path);

// One-line rendering for logs: kind, paths and attributes.
std::string describe(const Event& event);

}  // namespace velk_core::watcher
