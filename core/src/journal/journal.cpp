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
    const std::vector<ListedFile> listed = list_journal_files(dir_);
    if (listed.empty()) return;
    const ListedFile& newest = listed.back();
    auto opened = LineReader::open(dir_ / newest.name);
    const auto key = opened ? opened.value().file_key() : std::nullopt;
    if (!key) {
        // Not replayed: what it holds now is history all the same, and
        // what is written to it later is read once it can be opened.
        journal_files_.add(newest.name, newest.key, LineReader::closed_after(newest.size));
        return;
    }
    LineReader reader = std::move(opened).value();
    if (const auto length = reader.file_length()) reader.limit_reads_to(*length);
    // The head of the journal as it is now: a file rewritten before the
    // replay reaches it is then told apart once the replay is done.
    reader.read_ahead();
    journal_files_.add(newest.name, *key, std::move(reader));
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
    // Written after the note: news.
    if (JournalFile* noted = journal_files_.open_file()) noted->reader.lift_read_limit();
    catch_up_journal_files(Occasion::Entry);
}

bool Journal::replay_noted_file(const std::stop_token& stop) {
    JournalFile* noted = journal_files_.open_file();
    if (noted == nullptr) return true;

    // Rebuilds the state only: nothing is sent, unreadable lines are skipped,
    // and an unfinished last line waits to be read live once it is complete.
    ReplayScope replay(replaying_);
    return read_all_lines(
        noted->reader,
        [&](std::string_view line) {
            // Most replayed lines are of kinds no rule looks at (signals,
            // music, texts, ship lockers): read or not, valid or not, they
            // would change nothing here, so only their name is read. Lines
            // with a companion file are read: they spend the file's version.
            if (const auto kind = schema2::peek_event_kind(line);
                kind && !rules::has_rules(*kind) && find_twin_file(*kind) == nullptr) {
                return;
            }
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
    catch_up_journal_files(Occasion::Entry);
}

void Journal::catch_up() {
    catch_up_companion_files();
    catch_up_journal_files(Occasion::Entry);
}

void Journal::handle_event(FileChange change) {
    const auto name = utf8_file_name(change.path);
    if (!name) return;
    if (!initialised_ || !is_journal_file_name(*name)) {
        // Created companion files are read at their first modification.
        if (change.kind == FileChange::Kind::MovedIn || change.kind == FileChange::Kind::Modified) {
            read_companion_file(change.path, *name);
        }
        return;
    }
    // Older than every file read: a restored backup.
    if (!journal_files_.admits(*name)) return;
    JournalFile* open = journal_files_.open_file();
    const bool open_file_named = open != nullptr && open->name == *name;
    switch (change.kind) {
        case FileChange::Kind::Created:
            catch_up_journal_files(Occasion::Creation);
            return;
        case FileChange::Kind::MovedIn:
            catch_up_journal_files(Occasion::Change);
            return;
        case FileChange::Kind::Modified:
            if (open_file_named && open->reader.reads_file_at(change.path) && !older_file_waits(*open)) {
                // The game appending to its journal: the common case.
                bring_up_to_date(*open, true);
            } else {
                catch_up_journal_files(Occasion::Change);
            }
            return;
        case FileChange::Kind::Removed:
            // A stale report leaves the file as it is.
            if (!open_file_named || open->reader.reads_file_at(change.path)) return;
            if (older_file_waits(*open)) {
                catch_up_journal_files(Occasion::Change);
            } else {
                leave(*open);
            }
            return;
    }
}

void Journal::read_lines(LineReader& reader) {
    (void)read_all_lines(
        reader, [&](std::string_view line) { handle_line(line); },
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
    const std::size_t bytes = event.source_size();
    (void)sender_.send(StateAndEvent{snapshot(), std::move(event), BacklogEntry(bytes)});
}

void Journal::send_error(std::string message) { (void)sender_.send(WatchError{std::move(message)}); }

}  // namespace velk_core::journal
