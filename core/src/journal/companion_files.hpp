#pragma once
// The companion files: the game writes some events both as a journal line and
// as a file of their own in the journal directory ("Market.json" and seven
// more). Each file has a pairing slot in the journal (companion_slots.hpp),
// where its event and the journal line of the same kind meet.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "schema2/event_kind.hpp"

namespace velk_core::journal {

struct CompanionFile {
    std::string_view file_name;
    // The kind of the journal lines that wait in the slot for this file;
    // none for "Cargo.json" and "Backpack.json", whose journal lines are
    // sent at once.
    std::optional<schema2::EventKind> journal_twin;
    // A kind the game also writes to this file, in place of the twin, with a
    // journal line of its own ("NavRoute.json" holds a NavRouteClear once the
    // route is cleared). Such a line says the file was rewritten: a twin
    // line still waiting can no longer pair.
    std::optional<schema2::EventKind> also_holds = std::nullopt;
};

inline constexpr std::size_t kCompanionFileCount = 8;

// One row per companion file; a file's row is also its slot's index.
extern const std::array<CompanionFile, kCompanionFileCount> companion_files;

// The file's row, chosen by its exact file name; nullptr for any other name.
const CompanionFile* find_companion_file(std::string_view file_name);

// The row of the file whose journal twin is of `kind`; nullptr for every
// other kind.
const CompanionFile* find_twin_file(schema2::EventKind kind);

// The row of the file that also holds events of `kind`; nullptr for every
// other kind.
const CompanionFile* find_file_also_holding(schema2::EventKind kind);

}  // namespace velk_core::journal
