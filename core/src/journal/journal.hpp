#pragma once
// One followed journal directory: its journal files, its companion files,
// and the game state that the journal's events imply.
//
// The directory watcher makes one Journal per directory and calls it from
// its worker thread only, under the journal map's shard lock; a Journal has
// no lock of its own. Everything it emits goes out on its clone of the
// output channel. What it has read of each journal file is kept in its
// record (journal_files.hpp), and every change of names in the directory,
// every entry and every directory the path comes to name is answered by
// comparing the directory with that record (`catch_up_journal_files`). Until
// it has been replayed or read as new, it reads no journal file: it has no
// record to compare the directory with.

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
#include "journal/journal_files.hpp"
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

    // Notes where the replay of `init` ends: the newest journal file now
    // and its length. The watcher calls it once the directory is watched,
    // before its start returns, so that every line written later arrives as
    // an event. The first note holds for good; a later call only looks
    // whether a directory missing then is there now.
    void note_replay_end();

    // Replays the noted file up to the noted length into the state, sending
    // nothing, synthesises a StartUp event when the game still runs, then
    // catches up with what was written since the note. Does its work once; a
    // stop requested through `stop` ends the replay between two lines, and
    // the next call goes on from there. A directory missing at the note is
    // read as new once there.
    void init(std::stop_token stop = {});

    // Handles one change of a file in `dir`: a change of the open journal
    // file reads its new lines (once no older file waits to be read), a
    // journal file that appears, moves or changes otherwise has the
    // directory compared with the record, a companion file that changed is
    // read into its slot.
    void handle_event(FileChange change);

    // The path names another directory now (or one where there was none):
    // its companion files are read, then its journal files caught up with.
    // The journal counts as initialised from then on.
    void read_new_directory();

    // At an entry after the first: reads the companion files changed while
    // no watch ran, then catches up with the journal files.
    void catch_up();

    // Reads every companion file that changed since it was read last into
    // its slot, where its event waits for its journal line. Sends no error:
    // a file that fails now is reported by its own change event.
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
    // The name of the newest journal file read, if any.
    std::optional<std::string> current_file() const { return journal_files_.newest_name(); }
    // Whether the directory has been replayed (`init`) or read as new.
    bool initialised() const { return initialised_; }

private:
    bool replay_noted_file(const std::stop_token& stop);

    // What calls for a look at the journal files:
    // - Entry: the end of the replay, an entry, a directory new to the path;
    // - Change: a journal file moved, or changed other than by the game
    //   appending to the open one (which may have been away and back, its
    //   new lines written where no event of this directory told of them);
    // - Creation: a journal file made. The open file's new lines are left
    //   to their own change event, unless reading moves to another file
    //   first, and a file made under a name never read is read at its first
    //   change, or before the next line of a newer file.
    enum class Occasion { Entry, Change, Creation };
    void catch_up_journal_files(Occasion occasion);
    void forget_files_replaced(const std::vector<ListedFile>& present);
    bool has_other_files_to_read(const std::vector<ListedFile>& present);
    void bring_up_to_date(JournalFile& file, bool newest);
    void leave(JournalFile& file);
    bool take_up_copy(const ListedFile& listed, UniqueFd& fd, const std::vector<ListedFile>& present);
    void take_up_new_file(const ListedFile& listed, UniqueFd fd, bool newest, Occasion occasion);
    void keep_newest_open(const std::vector<ListedFile>& present);
    // Notes a journal file left with lines still to read.
    void wait_for(const std::string& name);
    // Whether a file older than `file` was left with lines still to read:
    // those go out before any more of `file`'s.
    bool older_file_waits(const JournalFile& file) const {
        return oldest_waiting_.has_value() && *oldest_waiting_ < file.name;
    }
    void read_lines(LineReader& reader);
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

    std::filesystem::path dir_;
    OutputSender sender_;
    // What was read of each journal file, and the oldest one that the last
    // look at the directory left with lines still to read.
    JournalFiles journal_files_;
    std::optional<std::string> oldest_waiting_;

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
