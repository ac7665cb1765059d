#pragma once
// The companion files: the game writes some events both as a journal line and
// as a file of their own in the journal directory ("Market.json" and seven
// more). Each file has a pairing slot in the Journal, where its event and the
// journal line of the same kind meet (file_event.hpp).

#include <array>
#include <optional>
#include <string_view>

#include "journal/file_event.hpp"
#include "schema2/event_kind.hpp"

namespace velk_core::journal {

struct Journal;

struct CompanionFile {
    std::string_view file_name;
    // The kind of the journal lines that wait in the slot for this file;
    // none for "Cargo.json" and "Backpack.json", whose journal lines are
    // sent at once.
    std::optional<schema2::EventKind> journal_twin;
    FileEvent Journal::*slot;
};

// One row per companion file, in the order of the Journal's slots.
extern const std::array<CompanionFile, 8> companion_files;

// The file's row, chosen by its exact file name; nullptr for any other name.
const CompanionFile* find_companion_file(std::string_view file_name);

// The slot in which journal lines of `kind` wait for their companion-file
// twin; nullptr for every other kind.
FileEvent* twin_slot(Journal& journal, schema2::EventKind kind);

}  // namespace velk_core::journal
