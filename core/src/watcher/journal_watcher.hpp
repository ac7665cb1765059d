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
// `start` replaces the control channels and the worker; an older worker sees
// its stop channel closed and ends by itself. Journals already replayed are
// not replayed again. A dropped JournalWatcher detaches its worker, which
// ends on its own once it notices that every control sender is gone.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "concurrency/channel.hpp"
#include "journal/journal.hpp"
#include "util/result.hpp"
#include "watcher/action.hpp"
#include "watcher/journal_map.hpp"

namespace velk_core::watcher {

// How far apart a companion file and its journal twin may be to pair.
inline constexpr std::chrono::seconds kPairingWindow{5};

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

    // Sets up the directory watcher and starts a new worker, then returns;
    // the worker replays and watches. Fails with the system's text when
    // inotify or the watcher's threads cannot be set up ("cannot create
    // inotify instance: Too many open files (os error 24)"), or when the
    // worker cannot be started ("failed to spawn thread: ..."); then nothing
    // of this start is left running.
    Status start();

    // Asks the worker to stop without waiting for room; a stop already
    // pending makes this one a no-op. With `join`, waits for the worker.
    void stop(bool join);

    std::shared_ptr<JournalMap> journals;
    std::optional<concurrency::Sender<ActionMessage>> action_sender;
    std::optional<concurrency::Sender<StopMessage>> stop_sender;
    journal::OutputSender sender;
    std::optional<std::thread> thread;
};

}  // namespace velk_core::watcher
