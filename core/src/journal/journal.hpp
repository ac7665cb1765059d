#pragma once
// One followed journal directory: its newest journal file, its companion
// files, and the game state that the journal's events imply.
//
// The directory watcher makes one Journal per directory, calls `init` once
// its worker thread runs and then `handle_event` for every change of a file
// directly in the directory. Everything the journal emits goes out on its
// clone of the output channel; nothing is returned. A Journal has no lock of
// its own: the watcher calls it under the journal map's shard lock.
//
// Whenever reading leaves one journal file for another (a newer file, or
// another file under the same name), the complete lines that remain in the
// file it leaves are read first: they were written before the switch.
//
// Only regular files are read, and they are opened without waiting
// (regular_file.hpp); a journal line or companion file beyond the limits
// (line_reader.hpp, read_errors.hpp) is one error, not a heap exhausted.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>

#include "concurrency/channel.hpp"
#include "journal/companion_slots.hpp"
#include "journal/file_change.hpp"
#include "journal/line_reader.hpp"
#include "journal/watch_result.hpp"
#include "schema2/journal_event.hpp"
#include "state/game_state.hpp"
#include "state/snapshots.hpp"

namespace velk_core::journal {

using OutputSender = concurrency::Sender<WatchResult>;

class Journal {
public:
    // `window` is the largest timestamp difference at which a companion file
    // and its journal twin pair (the watcher passes 5 seconds). `proc_root`
    // is where the game-process check looks for processes; tests and
    // benchmarks point it at a fake tree.
    Journal(std::filesystem::path dir, std::chrono::nanoseconds window, OutputSender sender,
            std::filesystem::path proc_root = "/proc");

    Journal(Journal&&) noexcept = default;
    Journal& operator=(Journal&&) noexcept = default;

    // Notes where the replay of `init` ends: which journal file is newest
    // now and how long it is. The watcher calls it once the directory is
    // watched, before its start returns, so that what the journal held then
    // feeds the state and every line written later arrives as an event.
    // The first note holds for good: a later call (at a later start) keeps
    // it and only looks whether a directory missing at the note is there
    // now, all of whose lines are then news to `init`.
    void note_replay_end();

    // Replays the noted journal file (noted now if no note was taken) up to
    // the noted length into the state without sending anything, then
    // synthesises a StartUp event when a commander was left in the game and
    // the game still runs. Then reads the companion files into their slots
    // (`catch_up_companion_files`) and reads on, sending what was written
    // since the note (first what the noted file holds beyond the noted
    // length, should another file have taken its name), and takes up each
    // newer journal file made meanwhile, in name order, each read from its
    // start. Does its work once. A directory that did not exist at the note
    // is left to `read_new_directory`, unless a later note found it: then it
    // is read as new here. A stop requested through `stop` ends the replay
    // between two lines; what it replayed, where it stood and the note are
    // kept, and the next call goes on from there.
    void init(std::stop_token stop = {});

    // Handles one change of a file in `dir`:
    // - a journal file that appears (created, or renamed into place) and is
    //   newer than the current one, by the rule that picks the newest file at
    //   start, becomes the current journal file if it is a regular file; one
    //   that was renamed into place is read at once, a created one at its
    //   first modification;
    // - a change of the current journal file, or a new file under its name,
    //   reads its new lines: from where reading stopped while the file holds
    //   what was read, else from its start (after the lines left in the file
    //   it replaces);
    // - a companion file that is modified or renamed into place is read,
    //   unless it is still the version read last into its slot;
    // - the current journal file removed (or moved away) has its last lines
    //   read and is closed.
    void handle_event(FileChange change);

    // For a directory that appeared after the watcher started (or was made
    // again, or the path names another one now): everything in it is new,
    // so its companion files are read, then its newest journal file from its
    // start, and its lines sent: a line pairs with a file written before it.
    // A journal file that is the one being
    // read, or holds what was read of it, is read on instead, so that no line
    // is sent twice; without a journal file, the reader is kept for the file
    // to come back. The journal counts as initialised from then on.
    void read_new_directory();

    // Reads every companion file that changed since it was read last into
    // its slot, where its event waits for its journal line. Called at every
    // entry before the journal is read on, so that a line written while no
    // watch ran, or just after the entry, pairs with its file. Sends no
    // error: a file that fails now is reported by its own change event.
    void catch_up_companion_files();

    // The state tracker: applies one journal event to the state and this
    // journal's own fields and returns the event to send, or nothing. A line
    // that waits in a companion-file slot may first send an earlier line
    // whose twin can no longer come (file_event.hpp).
    std::optional<schema2::JournalEvent> parse_entry(schema2::JournalEvent event);

    // Sends every journal line that has waited in its slot for its
    // companion-file twin until `now`, past `kLineWaitBound`, alone and with
    // the state of now. The watcher calls it on its steady clock.
    void send_overdue_lines(SteadyTime now);
    // The earliest instant at which a waiting line becomes overdue; nothing
    // while no line waits.
    std::optional<SteadyTime> next_line_due() const;

    // The snapshot of the state that a result sent now carries: the one sent
    // last while no event has changed the state since.
    const state::StateSnapshot& snapshot() { return snapshots_.of(state_); }

    // Sends an error result of this journal.
    void send_error(std::string message);

    const std::filesystem::path& dir() const { return dir_; }
    // The name of the journal file followed now, if any.
    const std::optional<std::string>& current_file() const { return current_file_; }
    // Whether the directory has been replayed (`init`) or read as new.
    bool initialised() const { return initialised_; }

private:
    bool replay_noted_file(const std::stop_token& stop);
    void take_up_newer_journal_files();
    void on_new_journal_entry(const std::string& name, bool read_now);
    bool open_journal_file(const std::string& name);
    void read_rest_of_open_file();
    void read_appended_lines();
    void close_removed_journal_file();
    void read_lines();
    void handle_line(std::string_view line);
    // Whether a companion file that cannot be read, or holds no valid
    // event, sends an error.
    enum class Failures : bool { Sent, Quiet };
    void read_companion_file(const std::filesystem::path& path, std::string_view name,
                             Failures failures = Failures::Sent);
    void read_companion_files(Failures failures);
    std::optional<schema2::JournalEvent> offer_line(FileEvent& slot, schema2::JournalEvent event);
    void send_line_of_rewritten_file(schema2::EventKind kind);
    void synthesise_startup_if_running();
    void send_event(schema2::JournalEvent event);

    friend class JournalProbe;  // tests look at the state and the slots

    // File following: the newest journal file's name and, while it is open,
    // its reader.
    std::filesystem::path dir_;
    OutputSender sender_;
    std::optional<LineReader> reader_;
    std::optional<std::string> current_file_;

    // Pairing of companion files with their journal twins, and which
    // version of each file was read last.
    CompanionSlots companion_slots_;

    // The tracker: what the journal's events imply. `replaying_` holds while
    // `init` replays history, which is neither sent nor paired.
    std::unordered_map<std::int64_t, std::string> carrier_callsigns_;
    state::GameState state_;
    bool in_game_ = false;
    bool initialised_ = false;
    bool replaying_ = false;
    // What `note_replay_end` found: whether the note was taken, whether the
    // directory existed then, and whether a later look found it made since.
    bool replay_end_noted_ = false;
    bool directory_at_note_ = false;
    bool directory_made_after_note_ = false;
    // What the results carry of `state_`.
    state::Snapshots snapshots_;

    // Where the game-process check looks for processes.
    std::filesystem::path proc_root_;
};

}  // namespace velk_core::journal
