#include "journal/journal.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "journal/journal_file_name.hpp"
#include "journal/process_linux.hpp"
#include "journal/read_errors.hpp"
#include "journal/rules/rule_table.hpp"
#include "journal/startup_synthesis.hpp"
#include "json/utf8.hpp"
#include "schema2/envelope_reader.hpp"
#include "util/contain_failure.hpp"

namespace velk_core::journal {

namespace {

namespace fs = std::filesystem;
using schema2::JournalEvent;

// The file name of a path, when it has one in valid UTF-8.
std::optional<std::string> utf8_file_name(const fs::path& path) {
    std::string name = path.filename().native();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    if (!json::is_valid_utf8(name)) return std::nullopt;
    return name;
}

// The newest journal file is the one with the greatest name: the names hold
// the time the game started the file.
bool is_newer_journal_file(const std::string& name, const std::optional<std::string>& than) {
    return !than || name > *than;
}

// The regular journal files in the directory newer than `than`, oldest
// first; an unlistable directory has none, an unreadable entry is skipped.
// A directory or FIFO under a journal file's name is no journal file.
std::vector<std::string> journal_files_newer_than(const fs::path& dir, const std::optional<std::string>& than) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().native();
        if (!json::is_valid_utf8(name) || !is_journal_file_name(name)) continue;
        if (!is_newer_journal_file(name, than)) continue;
        std::error_code type_error;
        if (entry->is_regular_file(type_error)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> newest_journal_file(const fs::path& dir) {
    std::vector<std::string> names = journal_files_newer_than(dir, std::nullopt);
    if (names.empty()) return std::nullopt;
    return std::move(names.back());
}

// Reads lines until none is complete, handing each to `on_line` and telling
// `on_too_long` of each line over the limit. Memory may run out while a
// line is read or its result is built: the failure then goes to
// `on_failure` as that line's outcome, and reading goes on as long as the
// reader got past the line (otherwise at the next change of the file).
// A stop requested through `stop` ends the reading between two lines;
// returns false then.
template <class OnLine, class OnTooLong, class OnFailure>
bool read_all_lines(LineReader& reader, OnLine&& on_line, OnTooLong&& on_too_long, OnFailure&& on_failure,
                    const std::stop_token& stop = {}) {
    for (;;) {
        if (stop.stop_requested()) return false;
        const std::uint64_t before = reader.position();
        bool more = false;
        bool failed = false;
        contain_failure(
            [&] {
                std::string_view line;
                switch (reader.read_line(line)) {
                    case LineReader::Outcome::Line:
                        more = true;
                        on_line(line);
                        break;
                    case LineReader::Outcome::LineTooLong:
                        more = true;
                        on_too_long();
                        break;
                    case LineReader::Outcome::NoLine:
                    case LineReader::Outcome::ReadError:
                        break;
                }
            },
            [&](std::string_view text) {
                failed = true;
                on_failure(text);
            });
        if (failed) more = reader.position() != before;
        if (!more) return true;
    }
}

// Clears the flag when the replay ends, however it ends.
class ReplayScope {
public:
    explicit ReplayScope(bool& replaying) : replaying_(replaying) { replaying_ = true; }
    ~ReplayScope() { replaying_ = false; }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;

private:
    bool& replaying_;
};

}  // namespace

Journal::Journal(fs::path directory, std::chrono::nanoseconds window, OutputSender output, fs::path proc_root)
    : dir_(std::move(directory)),
      sender_(std::move(output)),
      companion_slots_(window),
      proc_root_(std::move(proc_root)) {}

void Journal::note_replay_end() {
    std::error_code error;
    if (replay_end_noted_) {
        // Every line written after the first note is news, whatever a later
        // start finds: a directory made since holds nothing of the replay.
        directory_made_after_note_ = !directory_at_note_ && fs::is_directory(dir_, error);
        return;
    }
    replay_end_noted_ = true;
    directory_at_note_ = fs::is_directory(dir_, error);
    if (!directory_at_note_) return;
    current_file_ = newest_journal_file(dir_);
    if (!current_file_) return;
    auto opened = LineReader::open(dir_ / *current_file_);
    if (!opened) return;
    reader_ = std::move(opened).value();
    if (const auto length = reader_->file_length()) reader_->limit_reads_to(*length);
    // The head of the journal as it is now: a file rewritten before the
    // replay reaches it is then told apart once the replay is done.
    reader_->read_ahead();
}

void Journal::init(std::stop_token stop) {
    if (initialised_) return;
    if (!replay_end_noted_) note_replay_end();
    if (!directory_at_note_) {
        if (directory_made_after_note_) read_new_directory();
        return;
    }
    // A replay cut short keeps what it replayed and where it stood: the
    // next call goes on to the same note.
    if (!replay_noted_file(stop)) return;
    synthesise_startup_if_running();
    initialised_ = true;
    catch_up_companion_files();
    // Written after the note: news. A file rewritten since holds none of
    // what was replayed, and is read again from its start.
    if (reader_) {
        reader_->lift_read_limit();
        read_appended_lines();
    }
    take_up_newer_journal_files();
}

void Journal::take_up_newer_journal_files() {
    // Each one made since the note is news from its start, as the game
    // wrote them: oldest first.
    for (const std::string& name : journal_files_newer_than(dir_, current_file_)) {
        if (open_journal_file(name)) read_lines();
    }
}

bool Journal::replay_noted_file(const std::stop_token& stop) {
    if (!reader_) return true;

    // Rebuilds the state only: nothing is sent, unreadable lines are skipped,
    // and an unfinished last line waits to be read live once it is complete.
    ReplayScope replay(replaying_);
    return read_all_lines(
        *reader_,
        [&](std::string_view line) {
            // Most replayed lines are of kinds no rule looks at (signals,
            // music, texts, ship lockers): read or not, valid or not, they
            // would change nothing here, so only their name is read.
            if (const auto kind = schema2::peek_event_kind(line); kind && !rules::has_rules(*kind)) return;
            auto event = JournalEvent::deserialize(line);
            if (event) (void)parse_entry(std::move(event).value());
        },
        [] {}, ignore_failure, stop);
}

void Journal::synthesise_startup_if_running() {
    const auto owner = process::linux::file_owner(dir_);
    if (!owner) {
        in_game_ = false;
        return;
    }
    // Without a commander in the game the answer would change nothing, so
    // "/proc" is only searched when it matters.
    if (!in_game_) return;
    bool running = false;
    for (std::uint32_t pid : process::linux::find_processes(proc_root_)) {
        if (process::linux::process_owner(pid, proc_root_) == owner) {
            running = true;
            break;
        }
    }
    if (!running) {
        in_game_ = false;
        return;
    }
    send_event(JournalEvent::from_record(synthesise_startup(state_, Timestamp::now())));
}

void Journal::read_new_directory() {
    initialised_ = true;
    replay_end_noted_ = false;
    read_companion_files(Failures::Sent);
    // A directory without a journal file leaves the reader as it is: the
    // same file system mounted again, or the file back under its name, is
    // read on.
    const auto newest = newest_journal_file(dir_);
    if (newest && newest == current_file_ && reader_) {
        read_appended_lines();
    } else if (newest && open_journal_file(*newest)) {
        read_lines();
    }
}

void Journal::handle_event(FileChange change) {
    const auto name = utf8_file_name(change.path);
    if (!name) return;
    switch (change.kind) {
        case FileChange::Kind::Created:
            on_new_journal_entry(*name, false);
            return;
        case FileChange::Kind::MovedIn:
            // A file renamed into place comes with its contents and may see
            // no modification after it.
            if (is_journal_file_name(*name)) {
                on_new_journal_entry(*name, true);
            } else {
                read_companion_file(change.path, *name);
            }
            return;
        case FileChange::Kind::Modified:
            if (current_file_ == name) {
                read_appended_lines();
            } else {
                read_companion_file(change.path, *name);
            }
            return;
        case FileChange::Kind::Removed:
            if (current_file_ == name) close_removed_journal_file();
            return;
    }
}

void Journal::close_removed_journal_file() {
    if (!reader_ || reader_->reads_file_at(dir_ / *current_file_)) return;
    // What was written before the removal is still news. The file is then
    // let go, so that it does not hold its directory, whose removal the
    // watcher would otherwise not hear of; a new file under the name is read
    // from its start.
    read_lines();
    reader_.reset();
}

void Journal::on_new_journal_entry(const std::string& name, bool read_now) {
    if (!is_journal_file_name(name)) return;
    if (name == current_file_) {
        // A new file under the current journal's name replaces it.
        if (reader_) {
            read_appended_lines();
        } else if (open_journal_file(name)) {
            read_lines();
        }
        return;
    }
    // An older name is a restored backup, and a directory or FIFO is no
    // journal file: the live journal stays current.
    if (!is_newer_journal_file(name, current_file_)) return;
    if (!open_journal_file(name)) return;
    if (read_now) read_lines();
}

bool Journal::open_journal_file(const std::string& name) {
    auto opened = LineReader::open(dir_ / name);
    if (!opened) return false;
    read_rest_of_open_file();
    reader_ = std::move(opened).value();
    current_file_ = name;
    return true;
}

void Journal::read_rest_of_open_file() {
    // Written before reading moves on, so news; a file rewritten in place
    // holds none of it.
    if (reader_ && reader_->holds_what_was_read()) read_lines();
}

void Journal::read_appended_lines() {
    if (!reader_) return;
    // The game only appends, but a file cut short, rewritten or put in
    // place of the open one must not hide its lines, nor the lines left in
    // the file it replaced.
    (void)reader_->follow(dir_ / *current_file_, [this] { read_rest_of_open_file(); });
    read_lines();
}

void Journal::read_lines() {
    (void)read_all_lines(
        *reader_, [&](std::string_view line) { handle_line(line); },
        [&] { send_error(std::string(message::line_too_long)); },
        [&](std::string_view text) { send_error(std::string(text)); });
}

void Journal::handle_line(std::string_view line) {
    auto event = JournalEvent::deserialize(line);
    if (!event) {
        // The reader refuses bytes that are not UTF-8 wherever they stand,
        // so a line that reads is valid and only a failed one is checked.
        send_error(json::is_valid_utf8(line) ? event.error().text() : std::string(message::invalid_utf8));
        return;
    }
    if (auto emitted = parse_entry(std::move(event).value())) send_event(std::move(*emitted));
}

void Journal::send_event(JournalEvent event) {
    // A send fails only when nobody receives any more; the result is dropped.
    (void)sender_.send(StateAndEvent{snapshot(), std::move(event)});
}

void Journal::send_error(std::string message) { (void)sender_.send(WatchError{std::move(message)}); }

}  // namespace velk_core::journal
