#include "journal/journal.hpp"

#include <memory>

#include <system_error>
#include <utility>

#include "journal/companion_files.hpp"
#include "journal/journal_file_name.hpp"
#include "journal/process_linux.hpp"
#include "journal/read_file.hpp"
#include "journal/startup_synthesis.hpp"
#include "json/utf8.hpp"

namespace velk_core::journal {

namespace {

namespace fs = std::filesystem;
using schema2::JournalEvent;

constexpr std::string_view kInvalidUtf8 = "stream did not contain valid UTF-8";

// The file name of an event's path, when it has one in valid UTF-8.
std::optional<std::string> utf8_file_name(const fs::path& path) {
    std::string name = path.filename().native();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    if (!json::is_valid_utf8(name)) return std::nullopt;
    return name;
}

// The greatest journal file name in the directory; an unlistable directory
// has none, an unreadable entry is skipped.
std::optional<std::string> newest_journal_file(const fs::path& dir) {
    std::optional<std::string> newest;
    std::error_code error;
    for (fs::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().native();
        if (!json::is_valid_utf8(name) || !is_journal_file_name(name)) continue;
        if (!newest || name > *newest) newest = std::move(name);
    }
    return newest;
}

}  // namespace

Journal::Journal(fs::path dir, std::chrono::nanoseconds window, OutputSender sender)
    : dir(std::move(dir)),
      sender(std::move(sender)),
      cargo_json(window),
      backpack_json(window),
      market_json(window),
      shipyard_json(window),
      nav_route_json(window),
      outfitting_json(window),
      fc_materials_json(window),
      modules_info_json(window) {}

void Journal::init() {
    if (initialised) return;
    std::error_code error;
    if (!fs::is_directory(dir, error)) return;
    replay_newest_file();
    synthesise_startup_if_running();
    initialised = true;
}

void Journal::replay_newest_file() {
    current_file = newest_journal_file(dir);
    if (!current_file) return;
    auto opened = LineReader::open(dir / *current_file);
    if (!opened) return;
    reader = std::move(opened).value();

    // Rebuilds the state only: nothing is sent, unreadable lines are skipped,
    // and an unfinished last line waits to be read live once it is complete.
    replaying = true;
    std::string line;
    while (reader->read_line(line) == LineReader::Outcome::Line) {
        if (!json::is_valid_utf8(line)) continue;
        auto event = JournalEvent::deserialize(line);
        if (event) (void)parse_entry(std::move(event).value());
    }
    replaying = false;
}

void Journal::synthesise_startup_if_running() {
    const auto owner = process::linux::file_owner(dir);
    if (!owner) {
        in_game = false;
        return;
    }
    // Without a commander in the game the answer would change nothing, so
    // "/proc" is only searched when it matters.
    if (!in_game) return;
    bool running = false;
    for (std::uint32_t pid : process::linux::find_processes(proc_root)) {
        if (process::linux::process_owner(pid, proc_root) == owner) {
            running = true;
            break;
        }
    }
    if (!running) {
        in_game = false;
        return;
    }
    send_event(JournalEvent::from_record(synthesise_startup(state, Timestamp::now())));
}

void Journal::handle_event(watcher::Event event) {
    if (!event.kind.is_create() && !event.kind.is_modify()) return;
    if (event.paths.empty()) return;
    const auto name = utf8_file_name(event.paths.front());
    if (!name) return;

    if (event.kind.is_create()) {
        if (is_journal_file_name(*name) && name != current_file) open_new_journal_file(*name);
        return;
    }
    if (current_file == name) {
        read_appended_lines();
    } else {
        read_companion_file(event.paths.front(), *name);
    }
}

void Journal::open_new_journal_file(const std::string& name) {
    // The old file is closed even when the new one then fails to open.
    reader.reset();
    auto opened = LineReader::open(dir / name);
    if (!opened) return;
    reader = std::move(opened).value();
    current_file = name;
}

void Journal::read_appended_lines() {
    if (!reader) return;
    // The game only appends, but a file cut short or put in place of the
    // open one must not hide the lines written to it afterwards.
    const fs::path path = dir / *current_file;
    if (!reader->is_file_at(path)) {
        if (auto reopened = LineReader::open(path)) reader = std::move(reopened).value();
    } else {
        reader->rewind_if_truncated();
    }

    std::string line;
    while (reader->read_line(line) == LineReader::Outcome::Line) {
        if (!json::is_valid_utf8(line)) {
            send_error(std::string(kInvalidUtf8));
            continue;
        }
        auto event = JournalEvent::deserialize(line);
        if (!event) {
            send_error(event.error().text());
            continue;
        }
        if (auto emitted = parse_entry(std::move(event).value())) send_event(std::move(*emitted));
    }
}

void Journal::read_companion_file(const fs::path& path, const std::string& name) {
    FileEvent* slot = companion_slot(*this, name);
    if (slot == nullptr) return;
    auto contents = read_file(path);
    if (!contents) {
        send_error(contents.error().text());
        return;
    }
    auto event = JournalEvent::deserialize_stream(*contents);
    if (!event) {
        send_error(event.error().text());
        return;
    }
    if (auto emitted = slot->on_file(std::move(event).value())) send_event(std::move(*emitted));
}

void Journal::send_event(JournalEvent event) {
    // A send fails only when nobody receives any more; the result is dropped.
    (void)sender.send(StateAndEvent{snapshot(), std::move(event)});
}

void Journal::send_error(std::string message) { (void)sender.send(WatchError{std::move(message)}); }

}  // namespace velk_core::journal
