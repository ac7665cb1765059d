#pragma once
// The core watcher: the journals of all followed directories and the worker
// thread that feeds them file-system events (worker.hpp).
//
//   auto [sender, receiver] = concurrency::Channel<journal::WatchResult>::unbounded();
//   JournalWatcher watcher(std::move(sender));
//   watcher.add_impl("/home/cmdr/journals");
//   if (!watcher.start()) ...          // inotify or a thread could not be set up
//   ... receiver.recv_until(...) ...
//   watcher.stop(false);
//
// `start` replaces the control channels and ends the worker before it (a
// replay it is in stops at the next line, and the new one goes on with it
// from there, up to where the first start noted its end); journals already
// replayed are not replayed again. Dropping a JournalWatcher ends its worker
// the same way and waits for it. The worker never needs the caller's thread
// or its locks, so the wait is short: a line, one file change, and the
// directory watcher's threads.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"
#include "util/result.hpp"
#include "watcher/action.hpp"
#include "watcher/journal_map.hpp"

namespace velk_core::watcher {

class JournalWatcher {
public:
    // A watcher with no journals, no worker, and `sender` as the output
    // sender that every journal clones.
    explicit JournalWatcher(journal::OutputSender sender);

    JournalWatcher(const JournalWatcher&) = delete;
    JournalWatcher& operator=(const JournalWatcher&) = delete;
    JournalWatcher(JournalWatcher&&) noexcept = default;
    JournalWatcher& operator=(JournalWatcher&&) = delete;
    ~JournalWatcher();

    // Adds a journal for the directory, replacing one stored under an equal
    // path. A running worker is told to watch it (without replaying it).
    void add_impl(std::filesystem::path directory);

    // Sets up the directory watcher, watches every journal's directory,
    // notes where each new journal's replay ends, starts a new worker and
    // returns; the worker replays the journals up to those ends, and every
    // line written after the return arrives as an event (worker.hpp). Fails
    // with the system's text when inotify or the watcher's threads cannot be
    // set up ("cannot create inotify instance: Too many open files (os error
    // 24)"), when a directory's watch is refused ("cannot watch \"/a/b\": No
    // space left on device (os error 28)"), or when the worker cannot be
    // started ("failed to spawn thread: ..."); then nothing of this start is
    // left running.
    Status start();

    // Asks the worker to stop without waiting for room; a stop already
    // pending makes this one a no-op. With `join`, waits for the worker.
    void stop(bool join);

private:
    friend class JournalWatcherProbe;  // tests look at the journals and the worker

    // Closes the control channels, asks a replay to stop, and waits for the
    // worker to end.
    void end_worker();

    std::shared_ptr<JournalMap> journals_;
    std::optional<concurrency::Sender<ActionMessage>> action_sender_;
    std::optional<concurrency::Sender<StopMessage>> stop_sender_;
    journal::OutputSender sender_;
    std::jthread worker_;
};

}  // namespace velk_core::watcher
