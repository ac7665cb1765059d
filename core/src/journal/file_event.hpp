#pragma once
// A companion-file pairing slot.
//
// The game writes some events twice: as a journal line and as a companion
// file such as "Market.json". The two twins meet in one slot, whichever comes
// first waits there, and when its twin arrives with a timestamp at most
// `window` away the waiting event is let through and the twin dropped, so a
// pair yields one result. Twins are of the same kind: an event of another
// kind (a NavRouteClear in "NavRoute.json") never pairs. Each side holds at
// most one event.
//
// The two sides wait differently. A file's event without its line is no
// event of the journal: it waits until its line comes, and a newer file
// event replaces it. A line is an event whatever becomes of its file, so it
// never waits for good:
// - once it has waited `kLineWaitBound` it is overdue, and the caller sends
//   it alone (`take_overdue_line`);
// - it goes out at once when the file side holds, or comes to hold, an event
//   stamped at or after it that is no twin of it: the file has been
//   rewritten since the line was written, so its twin can no longer come;
// - a later line of its kind sends it first and then takes its place.
// A file's version whose line has been handled already (replayed, paired, or
// sent alone) is spent: it pairs with no later line, however close, and is
// not held. The slot knows it by the last line that left it, or that the
// replay noted (`note_line_handled`): a file stamped at or before that line,
// within the window, is that line's version or an older one.
// When a line starts to wait is the caller's steady clock, passed in, so
// that tests can run the slot on a clock of their own.

#include <chrono>
#include <optional>
#include <vector>

#include "schema2/journal_event.hpp"

namespace velk_core::journal {

// How far apart a companion file and its journal twin may be stamped to pair.
inline constexpr std::chrono::seconds kPairingWindow{5};
// How long a journal line waits for its companion-file twin before it goes
// out alone. Far above the watcher's debounce time-out, so that a file and a
// line written together, read in one batch or two, still pair.
inline constexpr std::chrono::seconds kLineWaitBound{1};

using SteadyTime = std::chrono::steady_clock::time_point;

// The events one offer lets out of a slot, in the order they go out.
using Released = std::vector<schema2::JournalEvent>;

struct FileEvent {
    explicit FileEvent(std::chrono::nanoseconds pairing_window) : window(pairing_window) {}

    // An event read from a journal line at `now`: an earlier line still
    // waiting goes out first; then its twin waiting on the file side goes
    // out in its place, or the line goes out itself when its twin can no
    // longer come, or it waits.
    Released on_journal(schema2::JournalEvent event, SteadyTime now);
    // An event read from the companion file: the waiting line goes out when
    // this is its twin (and the file's event is dropped) or when this
    // shows the twin can no longer come; otherwise the file's event waits.
    Released on_file(schema2::JournalEvent event);

    // The waiting line, if it has waited `kLineWaitBound` by `now`.
    std::optional<schema2::JournalEvent> take_overdue_line(SteadyTime now);
    // When the waiting line becomes overdue; nothing while no line waits.
    std::optional<SteadyTime> line_due() const;
    // The waiting line, taken out whatever its age: its twin can no longer
    // come.
    std::optional<schema2::JournalEvent> take_line();
    // A line of the slot's kind was handled: here, or without the slot (read
    // in the replay).
    void note_line_handled(const schema2::JournalEvent& line);
    // Whether the file's event is the version of a handled line, or older.
    bool spent(const schema2::JournalEvent& file) const;

    std::optional<schema2::JournalEvent> journal_event;
    // When `journal_event` started to wait.
    SteadyTime journal_since{};
    std::optional<schema2::JournalEvent> file_event;
    std::chrono::nanoseconds window;
    // The latest line that was handled.
    struct HandledLine {
        schema2::EventKind kind;
        Timestamp stamp;
    };
    std::optional<HandledLine> line_handled;
};

}  // namespace velk_core::journal
