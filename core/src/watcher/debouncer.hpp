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
// Paths are reported as the watched directory's path, as it was passed to
// `watch`, joined with the file name; an event of the directory itself
// (removed, moved away) names the directory's path.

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
    // and returns the watch's number. Fails when the path is missing, is not
    // a directory, cannot be read, or the system refuses another watch.
    // Watching a directory that is watched gives the number of its watch,
    // and what it looks at grows to take in `scope`: two spellings of one
    // directory share one watch, and events then carry the spelling watched
    // last.
    Result<int, WatchFailure> watch(const std::filesystem::path& directory, WatchScope scope = WatchScope::Contents);

    // Removes the directory's watch; the path is compared by its components.
    // Events already seen are still delivered. Fails for a path not watched.
    Status unwatch(const std::filesystem::path& directory);

    // Removes the watch with this number, if it is still there.
    void remove_watch(int number);

private:
    struct Impl;
    explicit Debouncer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velk_core::watcher
