// The journal's side of the companion-file pairing (file_event.hpp): reading
// the companion files into their slots, offering journal lines to them, and
// sending the lines whose twin can no longer come or has not come in time.

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>

#include "journal/companion_files.hpp"
#include "journal/journal.hpp"
#include "journal/read_errors.hpp"
#include "journal/read_file.hpp"
#include "util/os_error.hpp"

namespace velk_core::journal {

namespace {

namespace fs = std::filesystem;
using schema2::JournalEvent;

std::string companion_failure_text(const FileFailure& failure) {
    switch (failure.kind) {
        case FileFailure::Kind::NotRegularFile: return std::string(message::companion_not_regular);
        case FileFailure::Kind::TooLarge: return std::string(message::companion_too_large);
        case FileFailure::Kind::System: break;
    }
    return os_error_text(failure.error);
}

bool is_gone(const FileFailure& failure) {
    return failure.kind == FileFailure::Kind::System && (failure.error == ENOENT || failure.error == ENOTDIR);
}

}  // namespace

void Journal::read_companion_file(const fs::path& path, std::string_view name, Failures failures) {
    const CompanionFile* file = find_companion_file(name);
    if (file == nullptr) return;
    // A file read failed is read again at its next change, whatever it is.
    std::optional<FileIdentity>& last_read = companion_slots_.last_read(*file);
    auto read = read_changed_file(path, kMaxCompanionFileBytes, last_read);
    if (!read) {
        last_read.reset();
        // Gone before it was read (removed, or its directory moved away):
        // no news, nor an error; its line goes out alone.
        if (failures == Failures::Sent && !is_gone(read.error())) send_error(companion_failure_text(read.error()));
        return;
    }
    // Unchanged since it was read last: its event is in the slot already,
    // or went out with its twin.
    if (!*read) return;
    auto event = JournalEvent::deserialize_stream((*read)->contents);
    if (!event) {
        last_read.reset();
        if (failures == Failures::Sent) send_error(event.error().text());
        return;
    }
    last_read = (*read)->identity;
    for (JournalEvent& released : companion_slots_.of(*file).on_file(std::move(event).value())) {
        send_event(std::move(released));
    }
}

void Journal::read_companion_files(Failures failures) {
    for (const CompanionFile& file : companion_files) {
        const fs::path path = dir_ / file.file_name;
        // A file that is not there is no news, nor an error.
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) == 0) read_companion_file(path, file.file_name, failures);
    }
}

void Journal::catch_up_companion_files() { read_companion_files(Failures::Quiet); }

std::optional<JournalEvent> Journal::offer_line(FileEvent& slot, JournalEvent event) {
    Released released = slot.on_journal(std::move(event), std::chrono::steady_clock::now());
    if (released.empty()) return std::nullopt;
    // An earlier line goes out before what this line lets out; the caller
    // sends the last.
    for (std::size_t i = 0; i + 1 < released.size(); ++i) send_event(std::move(released[i]));
    return std::move(released.back());
}

void Journal::send_line_of_rewritten_file(schema2::EventKind kind) {
    FileEvent* slot = companion_slots_.slot_rewritten_by(kind);
    if (slot == nullptr) return;
    // The line that says the file was rewritten comes after the waiting
    // line in the journal, and goes out after it.
    if (auto waiting = slot->take_line()) send_event(std::move(*waiting));
}

void Journal::send_overdue_lines(SteadyTime now) {
    for (JournalEvent& line : companion_slots_.take_overdue_lines(now)) send_event(std::move(line));
}

std::optional<SteadyTime> Journal::next_line_due() const { return companion_slots_.next_line_due(); }

}  // namespace velk_core::journal
