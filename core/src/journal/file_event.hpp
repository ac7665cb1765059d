#pragma once
// A companion-file pairing slot.
//
// The game writes some events twice: as a journal line and as a companion
// file such as "Market.json". The two twins meet in one slot, whichever comes
// first waits there, and when its twin arrives with a timestamp at most
// `window` away the waiting event is let through and the twin dropped, so a
// pair yields one result. Twins are of the same kind: an event of another
// kind (a NavRouteClear in "NavRoute.json") never pairs. Each side holds at
// most one event; a newer arrival on a side replaces the older one.

#include <chrono>
#include <optional>

#include "schema2/journal_event.hpp"

namespace velk_core::journal {

struct FileEvent {
    explicit FileEvent(std::chrono::nanoseconds pairing_window) : window(pairing_window) {}

    // An event read from a journal line; returns the event to send, if any.
    std::optional<schema2::JournalEvent> on_journal(schema2::JournalEvent event);
    // An event read from the companion file; returns the event to send, if any.
    std::optional<schema2::JournalEvent> on_file(schema2::JournalEvent event);

    std::optional<schema2::JournalEvent> journal_event;
    std::optional<schema2::JournalEvent> file_event;
    std::chrono::nanoseconds window;
};

}  // namespace velk_core::journal
