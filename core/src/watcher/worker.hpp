#pragma once
// The worker thread of a JournalWatcher.
//
// It creates the debounced watcher (200 ms time-out, ticking every 50 ms),
// replays every journal (`Journal::init`) and watches its directory, then
// waits without time-out on three channels, none of which has priority:
// - the stop channel: a message, or every stop sender gone, ends the worker;
// - the action channel: watch or unwatch a directory;
// - the debounced events: each event goes to the journal stored under the
//   parent directory of the path of each file change it stands for, which
//   handles it while the worker holds its shard of the journal map for
//   writing.
// If inotify cannot be set up the worker ends at once, having replayed and
// watched nothing. Failures to watch and the watcher's own errors are
// dropped.

#include <memory>

#include "concurrency/channel.hpp"
#include "watcher/action.hpp"
#include "watcher/debouncer.hpp"
#include "watcher/journal_map.hpp"

namespace velk_core::watcher {

inline constexpr std::chrono::milliseconds kDebounceTimeout{200};

void run_worker(std::shared_ptr<JournalMap> journals, concurrency::Receiver<ActionMessage> actions,
                concurrency::Receiver<StopMessage> stop);

// Hands one debounced event to the journals of its directories, as the file
// changes it stands for (file_changes.hpp); a change whose path has no
// parent, or whose parent is not a key of the map, is dropped. A rescan
// event goes to every journal as the events that bring it up to date
// (rescan.hpp).
void route_event(JournalMap& journals, const Event& event);

}  // namespace velk_core::watcher
