#pragma once
// A debounced, non-recursive file-system watcher over inotify.
//
// A Debouncer runs two threads of its own: an event loop that reads inotify
// and queues what it reads, and a debouncing loop that wakes every `tick`
// while events wait and sends the due ones, as one batch, to the channel it
// was given (DebounceQueue has the rules). Errors of the watcher itself (a
// failed read of the inotify descriptor) go to the same channel as a batch of
// errors. When the kernel's queue overflows and events are lost, a batch ends
// with an Other event that carries the rescan flag. Destroying the Debouncer
// ends both threads, removes every watch and drops its sender.
//
// A watch that the kernel drops (its directory removed, or its file system
// unmounted) is reported as a removal of the directory. Changes of the
// process's mount table are reported as an Other event without paths that
// carries the mounts-changed flag: a path may name another directory now.
//
// A directory's watch has one or more uses (directory_watch.hpp): its
// events are reported once per use that is told them, under that use's
// spelling joined with the file name; an event of the directory itself
// (removed, moved away) names the spelling alone.
//
// `watch` and `unwatch` are called by one thread at a time: the starting
// thread while no worker runs, then the worker.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "concurrency/channel.hpp"
#include "util/error.hpp"
#include "util/result.hpp"
#include "watcher/debounce_queue.hpp"
#include "watcher/directory_watch.hpp"
#include "watcher/fs_event.hpp"

namespace velk_core::watcher {

// What the Debouncer sends: a batch of events, or a batch of errors.
using DebounceResult = std::variant<std::vector<DebouncedEvent>, std::vector<Error>>;

class Debouncer {
public:
    // Starts the watcher's threads. `tick` defaults to a quarter of the
    // time-out. Fails when inotify or the threads cannot be set up.
    static Result<Debouncer> create(std::chrono::milliseconds timeout,
                                    std::optional<std::chrono::milliseconds> tick,
                                    concurrency::Sender<DebounceResult> sender);

    Debouncer(Debouncer&&) noexcept;
    Debouncer& operator=(Debouncer&&) noexcept;
    ~Debouncer();

    // Watches the directory's own entries, not those of its subdirectories,
    // for `use`, and returns the watch's number. Fails when the path is
    // missing, is not a directory (a symbolic link is not followed), cannot
    // be read, or the system refuses another watch. Watching a directory
    // that is watched gives the number of its watch, adds the use, and what
    // the watch looks at grows to take in the use's scope.
    Result<int, WatchFailure> watch(const std::filesystem::path& directory, const WatchUse& use);
    // The directory's contents, reported under the path as given.
    Result<int, WatchFailure> watch(const std::filesystem::path& directory) {
        return watch(directory, WatchUse{directory});
    }

    // Ends one use of the watch with this number; the watch goes with its
    // last use. Events already seen are still delivered.
    void unwatch(int number, const WatchUse& use);

private:
    struct Impl;
    explicit Debouncer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velk_core::watcher
