#pragma once
// The worker of a JournalWatcher.
//
// JournalWatcher::start makes a Worker around the debounced watcher (200 ms
// time-out, ticking every 50 ms) and, on the caller's thread, calls `prepare`:
// every journal directory is watched, and each journal not yet replayed
// notes where its replay ends (`Journal::note_replay_end`, which keeps the
// note of the first start), so that what the journal held when the first
// `start` returned feeds the state and every line written later arrives as
// an event. A refused watch fails `prepare`.
//
// `run`, on the worker thread, then replays each new journal (`Journal::init`)
// and brings each journal replayed by an earlier worker up to date with its
// directory (`Journal::catch_up`), so that what was written while no worker
// ran arrives as events, each line with its companion file. Then it
// waits on three channels:
// - the stop channel: a message, or every stop sender gone, ends the worker.
//   It goes first: a stop ready together with a batch or an action is taken
//   before them, and between the events of a batch the worker looks for it
//   again, so a stop is followed by at most the event in hand. What is left
//   is read by the next worker's catch-up;
// - the action channel: follow or stop following a directory;
// - the debounced events: each event, as the file changes it stands for
//   (file_changes.hpp), goes to the journal stored under the parent
//   directory of the change's path, which handles it while the worker holds
//   its shard of the journal map for writing. An event that made, removed or
//   moved a name anywhere on a followed path (or lost events, or a change of
//   the mount table) is a hint: after the batch every followed path is
//   walked again (directory_watches.hpp), and a directory that a path has
//   come to name is read as new (`Journal::read_new_directory`). A refused
//   watch becomes one error result of its journal and is tried again after
//   every batch and on a schedule: 1 s later, then at doubling intervals up
//   to 16 s. A batch of the watcher's own errors (its event loop ended)
//   becomes one error result of every journal.
// An action and a batch ready together are taken in random order.
// The wait also ends when a refused watch is due to be tried again, or when
// a journal line that waits for its companion-file twin becomes overdue
// (`Journal::next_line_due`); after every message or such wake-up the
// overdue lines are sent (`Journal::send_overdue_lines`). While no line
// waits and no watch is refused, the worker sleeps until a message comes.
// A stop request (from the JournalWatcher ending it) cuts a replay short
// between two lines and skips the journals not yet replayed; the next worker
// goes on with that replay from where it stopped, up to the same note. No
// exception ends the worker: one that escapes a journal's work becomes an
// error result of that journal.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>

#include "concurrency/channel.hpp"
#include "concurrency/select.hpp"
#include "util/result.hpp"
#include "watcher/action.hpp"
#include "watcher/debouncer.hpp"
#include "watcher/directory_watches.hpp"
#include "watcher/journal_map.hpp"

namespace velk_core::watcher {

inline constexpr std::chrono::milliseconds kDebounceTimeout{200};

// When a refused watch is tried again: after the first, then at doubling
// intervals up to the most.
inline constexpr std::chrono::seconds kRetryFirst{1};
inline constexpr std::chrono::seconds kRetryMost{16};

class Worker {
public:
    Worker(std::shared_ptr<JournalMap> journals, Debouncer debouncer);
    // The watches' backend points at this worker's debouncer.
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Watches every journal's directory and notes where each new journal's
    // replay ends. Fails with the system's text, naming the directory, when
    // a watch is refused.
    Status prepare();

    // Replays and follows the journals until stopped.
    void run(std::stop_token ending, concurrency::Receiver<DebounceResult> batches,
             concurrency::Receiver<ActionMessage> actions, concurrency::Receiver<StopMessage> stop);

private:
    void start_journals(const std::stop_token& ending);
    void handle_action(const ActionMessage& message);
    // Hands the batch's events to the journals, one by one, as long as no
    // stop comes; false when one came.
    bool handle_batch(DebounceResult batch, const concurrency::Receiver<StopMessage>& stop);
    void update_watches();
    void retry_refused_watches();
    void read_new_directory(const std::filesystem::path& dir);
    void wait_for_work(concurrency::Select& select);
    void send_overdue_lines();

    std::shared_ptr<JournalMap> journals_;
    Debouncer debouncer_;
    DirectoryWatches watches_;
    // The next try of a refused watch, and the wait after it.
    std::optional<std::chrono::steady_clock::time_point> retry_at_;
    std::chrono::seconds retry_delay_ = kRetryFirst;
    // When the first journal line waiting for its companion file becomes
    // overdue.
    std::optional<std::chrono::steady_clock::time_point> line_due_;
};

// Hands one debounced event to the journals of its directories, as the file
// changes it stands for; a change whose path has no parent, or whose parent
// is not a key of the map, is dropped. A rescan event goes to every journal
// as the events that bring it up to date (rescan.hpp). A journal's failure
// becomes an error result of that journal.
void route_event(JournalMap& journals, const Event& event);

}  // namespace velk_core::watcher
