#include "journal/file_event.hpp"

#include <cstdint>
#include <limits>
#include <utility>

namespace velk_core::journal {

namespace {

using schema2::JournalEvent;

bool within(const Timestamp& a, const Timestamp& b, std::chrono::nanoseconds window) {
    const std::int64_t difference = nanos_between(b, a);
    // The difference is clamped to the int64 range, so its lowest value
    // stands for "further apart than any window".
    if (difference == std::numeric_limits<std::int64_t>::min()) return false;
    const std::int64_t magnitude = difference < 0 ? -difference : difference;
    return magnitude <= window.count();
}

// Only twins of one kind pair: "NavRoute.json" may hold a NavRouteClear,
// which is no twin of a NavRoute line however close their timestamps are.
bool twins(const JournalEvent& a, const JournalEvent& b, std::chrono::nanoseconds window) {
    return a.kind() == b.kind() && within(a.timestamp(), b.timestamp(), window);
}

// Whether the file, holding `file`, was written after `line` with something
// else than its twin: the twin can no longer come. A file stamped before the
// line may still be rewritten with it.
bool rewritten_since(const JournalEvent& file, const JournalEvent& line, std::chrono::nanoseconds window) {
    return !twins(file, line, window) && file.timestamp() >= line.timestamp();
}

}  // namespace

Released FileEvent::on_journal(JournalEvent event, SteadyTime now) {
    Released released;
    if (auto earlier = take_line()) released.push_back(std::move(*earlier));
    if (file_event && twins(*file_event, event, window)) {
        note_line_handled(event);
        released.push_back(std::move(*file_event));
        file_event.reset();
    } else if (file_event && rewritten_since(*file_event, event, window)) {
        note_line_handled(event);
        released.push_back(std::move(event));
    } else {
        journal_event = std::move(event);
        journal_since = now;
    }
    return released;
}

Released FileEvent::on_file(JournalEvent event) {
    Released released;
    // Looked at first: a spent version must not stand in for a newer line.
    // The file holds nothing older any more either.
    if (spent(event)) {
        file_event.reset();
        return released;
    }
    if (journal_event && twins(*journal_event, event, window)) {
        // The pair is done, and the file holds nothing older any more.
        released.push_back(std::move(*take_line()));
        file_event.reset();
        return released;
    }
    if (journal_event && rewritten_since(event, *journal_event, window)) released.push_back(std::move(*take_line()));
    file_event = std::move(event);
    return released;
}

std::optional<JournalEvent> FileEvent::take_overdue_line(SteadyTime now) {
    const auto due = line_due();
    if (!due || now < *due) return std::nullopt;
    return take_line();
}

std::optional<SteadyTime> FileEvent::line_due() const {
    if (!journal_event) return std::nullopt;
    return journal_since + kLineWaitBound;
}

std::optional<JournalEvent> FileEvent::take_line() {
    std::optional<JournalEvent> line = std::move(journal_event);
    journal_event.reset();
    if (line) note_line_handled(*line);
    return line;
}

void FileEvent::note_line_handled(const JournalEvent& line) {
    const Timestamp stamp = line.timestamp();
    if (!line_handled || line_handled->kind != line.kind() || line_handled->stamp < stamp) {
        line_handled = HandledLine{line.kind(), stamp};
    }
}

bool FileEvent::spent(const JournalEvent& file) const {
    // The handled line's version, or an older one: stamped at or before it,
    // within the window.
    if (!line_handled || file.kind() != line_handled->kind) return false;
    const Timestamp stamp = file.timestamp();
    return stamp <= line_handled->stamp && within(stamp, line_handled->stamp, window);
}

}  // namespace velk_core::journal
