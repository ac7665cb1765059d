// The journal's side of the companion-file pairing (file_event.hpp): reading
// the companion files into their slots, offering journal lines to them, and
// sending the lines whose twin can no longer come or has not come in time.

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

}  // namespace

void Journal::read_companion_file(const fs::path& path, std::string_view name) {
    const CompanionFile* file = find_companion_file(name);
    if (file == nullptr) return;
    auto contents = read_file(path, kMaxCompanionFileBytes);
    if (!contents) {
        send_error(companion_failure_text(contents.error()));
        return;
    }
    auto event = JournalEvent::deserialize_stream(*contents);
    if (!event) {
        send_error(event.error().text());
        return;
    }
    for (JournalEvent& released : companion_slots_.of(*file).on_file(std::move(event).value())) {
        send_event(std::move(released));
    }
}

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
