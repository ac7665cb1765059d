#pragma once
// The worker thread of a JournalWatcher.
//
// It is handed the debounced watcher (200 ms time-out, ticking every 50 ms)
// that JournalWatcher::start made, replays every journal (`Journal::init`)
// and follows its directory (directory_watches.hpp), then waits without
// time-out on three channels, none of which has priority:
// - the stop channel: a message, or every stop sender gone, ends the worker;
// - the action channel: follow or stop following a directory;
// - the debounced events: each event, as the file changes it stands for
//   (file_changes.hpp), goes to the journal stored under the parent
//   directory of the change's path, which handles it while the worker holds
//   its shard of the journal map for writing. After each batch, a followed
//   directory that has appeared since is read as new
//   (`Journal::read_new_directory`).
// A stop request (from the JournalWatcher ending it) cuts a replay short
// between two lines and skips the journals not yet replayed; the journal is
// then replayed by the next worker. Failures to watch and the watcher's own
// errors are dropped. No exception
// ends the worker: one that escapes a journal's work becomes an error result
// of that journal.

#include <memory>
#include <stop_token>

#include "concurrency/channel.hpp"
#include "watcher/action.hpp"
#include "watcher/debouncer.hpp"
#include "watcher/journal_map.hpp"

namespace velk_core::watcher {

inline constexpr std::chrono::milliseconds kDebounceTimeout{200};

void run_worker(std::stop_token ending, std::shared_ptr<JournalMap> journals, Debouncer debouncer,
                concurrency::Receiver<DebounceResult> batches, concurrency::Receiver<ActionMessage> actions,
                concurrency::Receiver<StopMessage> stop);

// Hands one debounced event to the journals of its directories, as the file
// changes it stands for; a change whose path has no parent, or whose parent
// is not a key of the map, is dropped. A rescan event goes to every journal
// as the events that bring it up to date (rescan.hpp). A journal's failure
// becomes an error result of that journal.
void route_event(JournalMap& journals, const Event& event);

}  // namespace velk_core::watcher
